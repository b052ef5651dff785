#pragma once

#include "engine/widgets.h"
#include "support/window/test_window.h"

#include <QDir>

namespace vendaro::shots {

/// A fresh device in a window, for one scenario to drive and photograph.
class Studio {
public:
    Studio(const QDir& folder, int language, QSize size, const test::DeviceOptions& options);

    /// Saves the window as `name`.png.
    void shoot(const QString& name);

    /// Lets game time pass until `subject` is visible, and saves the window. It is a failure if
    /// that never happens.
    void shoot(const QString& name, const Widget& subject);

    /// Lets game time pass until the control can be used, and clicks it with the pointer.
    void click(const Control& control);

    /// What went wrong, QML's warnings and text drawn by fallback included, up to the window's
    /// end: it closes the window, so it comes after the last picture.
    QStringList failures();

    test::TestDevice device;
    test::TestWindow window;
    /// Whether each picture of the game is taken above a bottom banner, which shrinks the board.
    bool withBanner = false;

private:
    /// Shows the bottom banner where the banner is wanted and the platform has one.
    void raiseBanner();
    /// Adds a failure for each text of the window that is cut short or broken inside a word.
    void readTexts(const QString& name);

    QDir folder_;
    QStringList failures_;
};

struct Scenario {
    const char* name;
    void (*play)(Studio&);
    test::DeviceOptions options = {};
};

using Scenarios = std::vector<Scenario>;

// One source file each.
Scenarios companyScenarios();
Scenarios extrasScenarios();
Scenarios gameScenarios();
Scenarios homeScenarios();
Scenarios onlineScenarios();

} // namespace vendaro::shots

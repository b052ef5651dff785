#pragma once

#include "app/window/game_window.h"
#include "support/test_device.h"

#include <QImage>

#include <optional>

class QQuickItem;

namespace vendaro::test {

/// The real QML in a window over a TestDevice. Game time still passes only when the test says so.
class TestWindow {
public:
    explicit TestWindow(TestDevice& device, QSize size = {720, 1280});

    /// Closes the window if the test has not. A warning that its closing brings is a failure of
    /// the running test, for the test has read warnings() before then.
    ~TestWindow();

    /// Tears the screen and the window down as the program does as it ends, and keeps listening
    /// until the last of its QML has gone, so that warnings() tells everything the window ever
    /// complained of. Afterwards only warnings() and fontWarnings() may be used; a second call
    /// does nothing.
    void close();

    /// Clicks the middle of the item whose `model` is this widget, with pointer events. Tells
    /// whether such an item was visible.
    bool click(const Widget& widget);

    /// Drags across that item from one fraction of its width to another.
    bool drag(const Widget& widget, double from, double to);

    /// Sends a text as key presses to whatever has the focus.
    void type(const QString& text);
    void pressEscape();

    /// Lets fades and layouts finish, which take real time.
    void settle();

    /// The window once it has settled.
    QImage grab();

    /// Everything that QML has complained of so far.
    const QStringList& warnings() const { return warnings_; }

    /// Each time that a text was shaped in a family without its letters, which draws it by
    /// fallback and thin.
    const QStringList& fontWarnings() const { return fontWarnings_; }

    /// How many captions have been laid out in lines so far, each layout that was kept and used
    /// again left out.
    int captionLayouts() const { return window_->shell().wordWrap().layouts(); }

    QQuickItem* itemOf(const Widget& widget) const;
    QQuickWindow& window() const { return window_->window(); }

private:
    void waitFor(const std::function<bool()>& isReady, const QString& what);

    QStringList warnings_;
    QStringList fontWarnings_;
    std::optional<GameWindow> window_;
};

} // namespace vendaro::test

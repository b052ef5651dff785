#pragma once

#include <QGuiApplication>

#include <optional>

class QQuickWindow;

namespace vendaro::bench {

/// An application that times what its main thread does between two frames, drawing aside. Events
/// that follow each other without a pause count as one stall, since the player sees them as one.
class StallMeter : public QGuiApplication {
public:
    using QGuiApplication::QGuiApplication;

    /// Starts measuring. The window must be drawn by the main thread (the "basic" render loop).
    void watch(QQuickWindow& window);

    /// The longest stall, in seconds, since this was last called.
    double takeLongest();

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void beginWork();
    void endWork();

    bool isWatching_ = false;
    int depth_ = 0;
    std::optional<double> workingSince_;
    double restingSince_ = 0;
    double stall_ = 0;
    double longest_ = 0;
};

} // namespace vendaro::bench

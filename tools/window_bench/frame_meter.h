#pragma once

#include <QGuiApplication>

#include <optional>

class QQuickWindow;

namespace vendaro::bench {

/// An application that times each frame of a window, from the request for it to the picture on
/// screen: layout, the scene graph's update and drawing. Time that other programs take from the
/// main thread is left out.
class FrameMeter : public QGuiApplication {
public:
    using QGuiApplication::QGuiApplication;

    /// Starts timing the frames of the window, which must be drawn by the main thread (the "basic"
    /// render loop), until stop().
    void watch(QQuickWindow& window);
    void stop() { window_ = nullptr; }

    /// The longest frame, in seconds, and how many there were, since this was last called.
    std::pair<double, int> takeLongest();

    bool notify(QObject* receiver, QEvent* event) override;

private:
    QQuickWindow* window_ = nullptr;
    double longest_ = 0;
    int frames_ = 0;
};

} // namespace vendaro::bench

#include "frame_meter.h"

#include "process_figures.h"

#include <QQuickWindow>

namespace vendaro::bench {

void FrameMeter::watch(QQuickWindow& window)
{
    window_ = &window;
}

std::pair<double, int> FrameMeter::takeLongest()
{
    return {std::exchange(longest_, 0), std::exchange(frames_, 0)};
}

bool FrameMeter::notify(QObject* receiver, QEvent* event)
{
    // Both of Qt Quick's render loops on the main thread draw a frame while they handle one of
    // these two events.
    const bool isFrame = receiver == window_ && (event->type() == QEvent::UpdateRequest ||
                                                 event->type() == QEvent::Expose);
    if (!isFrame)
        return QGuiApplication::notify(receiver, event);
    const double began = ownSeconds();
    const bool isHandled = QGuiApplication::notify(receiver, event);
    longest_ = std::max(longest_, ownSeconds() - began);
    ++frames_;
    return isHandled;
}

} // namespace vendaro::bench

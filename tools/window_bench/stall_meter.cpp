/*
 * Adds up the main thread's events into a stall until a pause or the drawing of a frame ends it,
 * and keeps the longest.
 */
#include "stall_meter.h"

#include "process_figures.h"

#include <QQuickWindow>
#include <QThread>

namespace vendaro::bench {

void StallMeter::watch(QQuickWindow& window)
{
    isWatching_ = true;
    // Layout comes before this signal and is counted; the rest of the event is drawing.
    connect(&window, &QQuickWindow::afterAnimating, this, [this] {
        // Closes the interval here, so that the endWork() after this event adds no drawing time.
        endWork();
        stall_ = 0;
    });
}

double StallMeter::takeLongest()
{
    return std::exchange(longest_, 0);
}

bool StallMeter::notify(QObject* receiver, QEvent* event)
{
    if (QThread::currentThread() != thread() || !isWatching_)
        return QGuiApplication::notify(receiver, event);

    // Only the outermost event is timed, so that events sent by its handler do not count twice.
    if (depth_++ == 0)
        beginWork();
    const bool isHandled = QGuiApplication::notify(receiver, event);
    if (--depth_ == 0)
        endWork();
    return isHandled;
}

void StallMeter::beginWork()
{
    constexpr double shortestPause = 0.0005;
    workingSince_ = ownSeconds();
    // Events 0.2 ms apart add up; after 2 ms a new stall begins.
    if (*workingSince_ - restingSince_ > shortestPause)
        stall_ = 0;
}

void StallMeter::endWork()
{
    if (!workingSince_)
        return;
    restingSince_ = ownSeconds();
    stall_ += restingSince_ - *std::exchange(workingSince_, std::nullopt);
    longest_ = std::max(longest_, stall_);
}

} // namespace vendaro::bench

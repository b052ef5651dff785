/*
 * Keeps set timers in a queue ordered by due time; each timer holds its own entry there, so it can
 * be moved or stopped alone.
 */
#include "server/scheduler.h"

namespace vendaro::server {

void Scheduler::runDue()
{
    while (!queue_.empty() && queue_.begin()->first <= now()) {
        Timer& timer = *queue_.begin()->second;
        // Stopped before its task runs, so that the task may set the timer again.
        timer.stop();
        const auto task = timer.task_; // A copy, which outlives the timer.
        task();
    }
}

void Timer::setAt(Time due)
{
    stop();
    entry_ = scheduler_.queue_.emplace(due, this);
}

void Timer::stop()
{
    if (entry_)
        scheduler_.queue_.erase(*entry_);
    entry_.reset();
}

} // namespace vendaro::server

#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>

namespace vendaro::server {

using namespace std::chrono_literals;

using Duration = std::chrono::milliseconds;

/// A moment, counted from any fixed start.
using Time = std::chrono::milliseconds;

/// Tells the time. It never runs backwards.
using Clock = std::function<Time()>;

class Timer;

/// Runs timers when asked to, so that the server's only notion of time is the clock it was given.
class Scheduler {
public:
    explicit Scheduler(Clock clock) : clock_(std::move(clock)) {}

    Time now() const { return clock_(); }

    /// Runs every timer that is due, earliest first and otherwise in the order they were set.
    void runDue();

private:
    friend class Timer;
    using Queue = std::multimap<Time, Timer*>;

    Clock clock_;
    Queue queue_;
};

/// Runs its task once each time it is set, unless it is stopped or destroyed first. The task may
/// destroy the timer.
class Timer {
public:
    Timer(Scheduler& scheduler, std::function<void()> task)
        : scheduler_(scheduler), task_(std::move(task))
    {
    }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    /// Replaces any earlier setting. The task never runs inside this call.
    void setAt(Time due);
    void setIn(Duration delay) { setAt(scheduler_.now() + delay); }
    void stop();

    /// When the task will run; the timer must be set.
    Time due() const { return (*entry_)->first; }

private:
    friend class Scheduler;

    Scheduler& scheduler_;
    std::function<void()> task_;
    std::optional<Scheduler::Queue::iterator> entry_;
};

} // namespace vendaro::server

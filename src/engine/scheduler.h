#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace vendaro {

/// Tasks waiting for a moment of game time. Those that fall due together run in order of their due
/// times, and equal times in the order in which they were added.
class Scheduler {
public:
    using Task = std::function<void()>;

    void add(const void* owner, double due, Task task);

    /// Runs what is due at `now`, except the tasks that are added meanwhile or since `seal`.
    void runDue(double now);

    /// Makes the tasks added so far eligible to run.
    void seal();

    /// Forgets every task of this owner.
    void drop(const void* owner);

    std::size_t pendingCount() const { return queue_.size() + fresh_.size(); }

private:
    struct Step {
        double due;
        const void* owner;
        Task task;
    };

    std::vector<Step> queue_; ///< the next to run is last
    std::vector<Step> fresh_;
};

} // namespace vendaro

#include "engine/scheduler.h"

#include <algorithm>

namespace vendaro {

void Scheduler::add(const void* owner, double due, Task task)
{
    fresh_.push_back({due, owner, std::move(task)});
}

void Scheduler::seal()
{
    for (Step& step : fresh_) {
        const auto place = std::ranges::lower_bound(queue_, step.due, std::greater{}, &Step::due);
        queue_.insert(place, std::move(step));
    }
    fresh_.clear();
}

void Scheduler::runDue(double now)
{
    // Frame times add up with rounding errors, which must not cost a step a whole frame.
    constexpr double tolerance = 1e-7;
    while (!queue_.empty() && queue_.back().due <= now + tolerance) {
        const Task task = std::move(queue_.back().task);
        queue_.pop_back();
        task();
    }
}

void Scheduler::drop(const void* owner)
{
    const auto isOwned = [owner](const Step& step) { return step.owner == owner; };
    std::erase_if(queue_, isOwned);
    std::erase_if(fresh_, isOwned);
}

} // namespace vendaro

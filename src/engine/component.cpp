/*
 * Ties a component's lifetime to the engine and passes its delayed steps and routines on, each
 * registered with the component as owner.
 */
#include "engine/component.h"

namespace vendaro {

Component::Component(Engine& engine) : engine_(engine)
{
    engine_.attach(*this);
}

Component::~Component()
{
    engine_.detach(*this);
}

void Component::after(double seconds, Scheduler::Task task)
{
    Timer::Schedule(*this, seconds, std::move(task));
}

void Component::atEndOfFrame(Scheduler::Task task)
{
    engine_.endOfFrame_.add(this, 0, std::move(task));
}

void Component::run(Routine routine)
{
    std::erase_if(routines_, [](const Routine& other) { return other.handle_.done(); });
    // Copied before the move empties `routine`. Owner and storage are set before resuming, because
    // the routine's body runs at once and may itself call run().
    const Routine::Handle handle = routine.handle_;
    handle.promise().owner = this;
    routines_.push_back(std::move(routine));
    handle.resume();
}

void Timer::Schedule(Component& owner, double delay, Task task)
{
    Engine& engine = owner.engine();
    // A negative delay counts as zero.
    engine.steps_.add(&owner, engine.time() + std::max(delay, 0.0), std::move(task));
}

} // namespace vendaro

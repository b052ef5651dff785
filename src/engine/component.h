#pragma once

#include "engine/engine.h"
#include "engine/routine.h"

#include <memory>
#include <vector>

namespace vendaro {

/// A piece of behaviour that the Engine drives. Components get their calls in order of creation.
/// Whatever a component has scheduled, started or guarded ends when it is destroyed.
class Component {
public:
    explicit Component(Engine& engine);
    virtual ~Component();

    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Engine& engine() const { return engine_; }

    template <class T>
    T& instance() const
    {
        return engine_.instance<T>();
    }

    /// Runs `task` once, on the first later frame that is `seconds` of game time from now.
    void after(double seconds, Scheduler::Task task);

    void atEndOfFrame(Scheduler::Task task);

    /// Runs `routine` at once, up to its first wait.
    void run(Routine routine);

    /// Wraps a callback for an outside service, so that it does nothing once this component is
    /// gone.
    template <class Callback>
    auto guarded(Callback callback) const
    {
        return
            [alive = std::weak_ptr(alive_), callback = std::move(callback)](auto&&... arguments) {
                if (!alive.expired())
                    callback(std::forward<decltype(arguments)>(arguments)...);
            };
    }

protected:
    /// Called once, on the component's first frame, when the whole scene exists.
    virtual void start() {}

    /// Called on every frame, before that frame's delayed steps.
    virtual void update() {}

    /// The application was minimised or suspended, or has come back.
    virtual void onApplicationPause(bool /*paused*/) {}

    virtual void onApplicationFocus(bool /*focused*/) {}

    /// The application is being ended from outside; nothing runs after this.
    virtual void onApplicationQuit() {}

private:
    friend class Engine;

    Engine& engine_;
    std::vector<Routine> routines_;
    std::shared_ptr<void> alive_ = std::make_shared<char>();
};

/// The delayed-step scheduler under the name by which the game knows it.
struct Timer {
    using Task = Scheduler::Task;

    /// Runs `task` once after `delay` seconds of game time, never inside this call, and only if
    /// `owner` still exists. A step cannot be cancelled.
    static void Schedule(Component& owner, double delay, Task task);
};

} // namespace vendaro

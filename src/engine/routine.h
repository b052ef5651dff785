#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace vendaro {

class Component;

/// A function that runs over several frames. `Component::run` starts it, and it ends with that
/// component at the latest. Take arguments by value: a reference may not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Component* owner = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine()
    {
        if (handle_)
            handle_.destroy();
    }

private:
    friend class Component;

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// `co_await Wait{0.5}` goes on after that many seconds of game time.
struct Wait : std::suspend_always {
    explicit Wait(double delay) : seconds(delay) {}

    void await_suspend(Routine::Handle routine) const;

    double seconds;
};

/// `co_await NextFrame{}` goes on in the next frame, even while game time stands still.
struct NextFrame : Wait {
    NextFrame() : Wait(0) {}
};

/// `co_await EndOfFrame{}` goes on once the frame's updates and delayed steps are over.
struct EndOfFrame : std::suspend_always {
    void await_suspend(Routine::Handle routine) const;
};

} // namespace vendaro

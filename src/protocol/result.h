#pragma once

#include <string>
#include <utility>
#include <variant>

namespace vendaro::protocol {

/// Why a message gave no value.
struct Failure { // NOLINT(clang-analyzer-core.uninitialized.Assign): it overlooks the default
    std::string message;
    /// True when the other side said no and `message` is its reason, meant for the player.
    /// False when the message was malformed and `message` is meant for the log.
    bool refused = false;
    /// The word that names the reason of a refusal, if the other side gave one, and the detail
    /// that its sentence names, such as a number of seats (see refusals.h).
    std::string reason = {};
    std::string detail = {};
};

/// A value that passed every check, or the reason why there is none.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : content_(std::move(value)) {}
    Result(Failure failure) : content_(std::move(failure)) {}

    explicit operator bool() const { return content_.index() == 0; }
    T& operator*() { return std::get<0>(content_); }
    const T& operator*() const { return std::get<0>(content_); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

    const Failure& failure() const { return std::get<1>(content_); }

private:
    std::variant<T, Failure> content_;
};

} // namespace vendaro::protocol

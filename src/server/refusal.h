#pragma once

#include <stdexcept>

namespace vendaro::server {

/// Turns a request down with a sentence for the player. Handlers make all their checks before
/// their first change, so a refused request changes nothing.
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void require(bool condition, const char* otherwise)
{
    if (!condition)
        throw Refused(otherwise);
}

inline constexpr const char* tooManyRequests = "Too many requests. Please slow down.";
inline constexpr const char* rewardsPaidForToday =
    "Today's rewards have all been paid. This one will be added tomorrow.";
inline constexpr const char* tooManyProfiles =
    "Too many new players have been made from your network in the last hour. Please try again "
    "later.";
inline constexpr const char* storageFailed = "The server could not save that. Please try again.";

} // namespace vendaro::server

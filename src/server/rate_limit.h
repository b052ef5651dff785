#pragma once

#include "server/scheduler.h"

#include <algorithm>
#include <cstdint>

namespace vendaro::server {

/// Lets a burst through at once, and a steady rate after it.
class RateLimit {
public:
    constexpr RateLimit(int burst, int perSecond)
        : capacity_(burst * cost), perSecond_(perSecond), credit_(capacity_)
    {
    }

    /// Whether one more may pass now. One that may not costs nothing.
    bool admits(Time now)
    {
        credit_ = std::min(capacity_, credit_ + (now - refilled_).count() * perSecond_);
        refilled_ = now;
        if (credit_ < cost)
            return false;
        credit_ -= cost;
        return true;
    }

private:
    /// Credit is kept in thousandths, so that every millisecond earns a whole number.
    static constexpr std::int64_t cost = 1000;

    std::int64_t capacity_;
    std::int64_t perSecond_;
    std::int64_t credit_;
    Time refilled_{};
};

/// What one connection may ask of the server.
inline constexpr RateLimit requestsPerConnection{50, 20};

} // namespace vendaro::server

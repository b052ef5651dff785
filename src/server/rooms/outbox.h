#pragma once

#include "protocol/events.h"
#include "server/rooms/roster.h"
#include "server/scheduler.h"

#include <array>
#include <functional>
#include <vector>

namespace vendaro::server {

/// Who gets an event.
class Audience {
public:
    static constexpr Audience everyone() { return Audience(~0U); }
    static constexpr Audience only(Seat seat) { return Audience(1U << seat.index()); }
    static constexpr Audience allBut(Seat seat) { return Audience(~only(seat).seats_); }

    constexpr bool includes(Seat seat) const { return (seats_ & only(seat).seats_) != 0; }

private:
    constexpr explicit Audience(unsigned seats) : seats_(seats) {}

    unsigned seats_;
};

/// The Socket.IO packet that carries `event`.
std::string packetOf(const protocol::Event& event);

/// Sends a room's game events in the order they were posted, each no earlier than its time. The
/// game itself changes at once; only the telling waits for the devices' animations.
class Outbox {
public:
    /// Builds the event for one receiver.
    using Compose = std::function<protocol::Event(const RosterView&)>;

    Outbox(Scheduler& scheduler, const Roster& roster);

    /// Composes the event now and returns when it will go out: never inside this call, so that the
    /// answer to the request that caused it comes first.
    Time post(Audience audience, const Compose& compose, Time notBefore = {});

    /// Notes that the devices are busy replaying until `time`.
    void busyUntil(Time time);

    /// When everything posted has gone out and been replayed.
    Time settledAt() const { return settledAt_; }

    /// Drops what still waits for `seat`, because a snapshot has told it already.
    void forget(Seat seat);

private:
    struct Letter {
        Time due;
        std::array<std::string, maxSeats> packets; ///< Empty for a seat outside the audience.
    };

    void deliverDue();

    Scheduler& scheduler_;
    const Roster& roster_;
    std::vector<Letter> letters_;
    Time settledAt_{};
    Timer delivery_;
};

} // namespace vendaro::server

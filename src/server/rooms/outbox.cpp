/*
 * Queues events as ready packets, one for each receiving seat, and sends them when a single timer
 * fires. post() never lets due times go down along the queue, so deliverDue() can stop at the
 * first letter that is not due. settledAt_ only grows, and may lie beyond the last letter.
 */
#include "server/rooms/outbox.h"

#include "protocol/socket_io.h"
#include "server/link.h"

#include <algorithm>

namespace vendaro::server {

std::string packetOf(const protocol::Event& event)
{
    using namespace protocol;
    return socket_io::encode({socket_io::Type::Event, {}, encodeEvent(event)});
}

Outbox::Outbox(Scheduler& scheduler, const Roster& roster)
    : scheduler_(scheduler), roster_(roster), delivery_(scheduler, [this] { deliverDue(); })
{
}

Time Outbox::post(Audience audience, const Compose& compose, Time notBefore)
{
    // With now at 10 s, notBefore at 11 s and the last letter due at 12 s, this one is due at 12
    // s.
    const Time due =
        std::max({scheduler_.now(), notBefore, letters_.empty() ? Time{} : letters_.back().due});
    Letter& letter = letters_.emplace_back(Letter{due});
    for (const Seat seat : roster_.seats())
        if (audience.includes(seat) && !roster_[seat].hasLeft)
            letter.packets[seat.index()] = packetOf(compose(RosterView(roster_, seat)));

    // If other letters are waiting, the timer is already set for the front one.
    if (letters_.size() == 1)
        delivery_.setAt(due);
    busyUntil(due);
    return due;
}

void Outbox::busyUntil(Time time)
{
    settledAt_ = std::max(settledAt_, time);
}

void Outbox::forget(Seat seat)
{
    // The letters stay queued, so the order and the timer are unaffected.
    for (Letter& letter : letters_)
        letter.packets[seat.index()].clear();
}

void Outbox::deliverDue()
{
    const Time now = scheduler_.now();
    auto letter = letters_.begin();
    // Links are looked up at delivery, so a seat without one misses the packet.
    for (; letter != letters_.end() && letter->due <= now; ++letter)
        for (const Seat seat : roster_.seats())
            if (Link* link = roster_[seat].link; link && !letter->packets[seat.index()].empty())
                link->send(letter->packets[seat.index()]);

    letters_.erase(letters_.begin(), letter);
    if (!letters_.empty())
        delivery_.setAt(letters_.front().due);
}

} // namespace vendaro::server

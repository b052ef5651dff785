#pragma once

#include "common/seat.h"
#include "protocol/records.h"
#include "server/profiles/player.h"

#include <optional>
#include <string_view>
#include <vector>

namespace vendaro::server {

class Link;

struct Member {
    Player player;
    Link* link = nullptr; ///< None while the device is away, and after it has left.
    bool hasLeft = false;
    /// The device has lost its connection or gone to the background since it last came back.
    bool isAway = false;
};

/// A room's members in seat order.
using Roster = PerSeat<Member>;

/// A player's record for its own device, or with everything private held back for another.
protocol::PlayerDetail ownDetail(const Player& player);
protocol::PlayerDetail publicDetail(const Player& player);

/// The roster as one seat may see it. Every id that goes to a device comes from here.
class RosterView {
public:
    RosterView(const Roster& roster, Seat viewer) : roster_(roster), viewer_(viewer) {}

    const std::string& id(Seat seat) const;
    protocol::PlayerDetail detail(Seat seat) const;
    std::vector<protocol::PlayerDetail> details() const;

    /// The seat that the viewer knows by `playerId`.
    std::optional<Seat> seatOf(std::string_view playerId) const;

private:
    const Roster& roster_;
    Seat viewer_;
};

} // namespace vendaro::server

#pragma once

#include "server/rooms/game.h"

#include <memory>
#include <utility>

namespace vendaro::server {

/// The members of one table, their connections, and their game once every seat is taken.
///
/// A seat is never given to somebody else: a device only ever appends to its member list, and no
/// event takes a name off it. So a member who leaves during the search may come back to the same
/// seat, and otherwise starts the game as bankrupt.
class Room {
public:
    /// What a room leaves to its owner.
    class Host {
    public:
        /// The member has stayed away too long during the search.
        virtual void onAbandoned(Room& room, Seat seat) = 0;
        virtual void onWon(Room& room, Seat winner) = 0;
        /// The game is over and everybody has been told. The room may be destroyed.
        virtual void onFinished(Room& room) = 0;

    protected:
        ~Host() = default;
    };

    Room(Scheduler& scheduler, Host& host, Terms terms);

    const Terms& terms() const { return terms_; }
    const Roster& roster() const { return roster_; }

    /// None until every seat is taken.
    Game* game() { return game_.get(); }
    const Game* game() const { return game_.get(); }

    /// Whether the seat has a part in the search or in the game.
    bool isActive(Seat seat) const;

    std::optional<Seat> seatOf(PlayerKey player) const;

    /// The active seat that this secret id opens.
    std::optional<Seat> seatWithSecret(std::string_view secretId) const;

    /// The members who have not left.
    std::vector<PlayerKey> remaining() const;

    /// Whether admitting `player` would start the game.
    bool isCompletedBy(PlayerKey player) const;

    /// Seats the player, tells the others, and starts the game when the room is full.
    Seat admit(Player player, Link& link);

    /// Makes `link` the seat's connection, and closes the one it had.
    void bind(Seat seat, Link& link);

    /// The seat's connection is gone. The seat is kept; during the search only for a while.
    void unbind(Seat seat);

    /// The seat's device says that it has gone to the background.
    void sendToBackground(Seat seat) { roster_[seat].isAway = true; }

    /// Whether the seat's device was away, without a connection or in the background, since it
    /// last came back; from now on it is back.
    bool comesBack(Seat seat) { return std::exchange(roster_[seat].isAway, false); }

    void leave(Seat seat);

    /// Passes a chat line on at once. Throws Refused.
    void relay(Seat sender, const protocol::SendMessage& request);

    protocol::RoomObject describe(Seat viewer) const;

    /// The running game as it stands; events that it already holds are no longer sent to `viewer`.
    protocol::ReconnectionDataObject catchUp(Seat viewer);

private:
    void onWon(Seat winner);

    Scheduler& scheduler_;
    Host& host_;
    Terms terms_;
    Roster roster_;
    Outbox outbox_;
    std::array<std::unique_ptr<Timer>, maxSeats> absences_;
    std::unique_ptr<Game> game_;
    Timer closing_;
};

} // namespace vendaro::server

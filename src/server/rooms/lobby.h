#pragma once

#include "server/address_quota.h"
#include "server/rooms/room.h"
#include "server/settings.h"

#include <map>
#include <unordered_map>

namespace vendaro::server {

class IdSource;
class ProfileStore;

/// A seat in a room. It stays valid until the lobby or the scheduler is next called.
struct Place {
    Room* room;
    Seat seat;

    const Member& member() const { return room->roster()[seat]; }
};

/// All rooms: gathers players into them, and moves the fees when their games start and end.
/// A player has at most one place.
class Lobby final : private Room::Host {
public:
    Lobby(Scheduler& scheduler, ProfileStore& profiles, IdSource& ids, const Settings& settings);

    /// Seats the player, who thereby quits any other room. `client` is the address of the device,
    /// by which its wrong room codes are counted. Throws Refused or StorageError.
    Place join(PlayerKey player, const protocol::JoinRoom& request, Link& link,
               const std::string& client);

    /// Gives the seat up for good.
    void leave(Place place);

    std::optional<Place> placeOf(PlayerKey player) const;

    /// The active seat that a room id and a player's secret id open.
    std::optional<Place> authenticate(const std::string& roomId, std::string_view secretId) const;

    /// The private room with this code, if it waits for players and has `seatCount` seats.
    /// Throws Refused otherwise, and also when `client` has tried too many wrong codes.
    Room& privateRoom(const std::string& code, int seatCount, const std::string& client);

    const Room* findRoom(const std::string& roomId) const;
    std::size_t roomCount() const { return rooms_.size(); }
    int playersOn(int board) const { return playersOnBoard_[board]; }

private:
    Room* roomFor(const protocol::JoinRoom& request, int board, const std::string& client);
    Room& open(const protocol::JoinRoom& request, int board);
    void stopMatching(const Room& room);
    void vacate(Place place);
    void close(Room& room);

    void onAbandoned(Room& room, Seat seat) override { leave({&room, seat}); }
    void onWon(Room& room, Seat winner) override;
    void onFinished(Room& room) override { close(room); }

    Scheduler& scheduler_;
    ProfileStore& profiles_;
    IdSource& ids_;
    const Settings& settings_;
    std::unordered_map<std::string, std::unique_ptr<Room>> rooms_;
    std::unordered_map<std::string, Room*> privateRooms_; ///< By code.
    std::map<std::pair<int, int>, Room*> waitingMatches_; ///< By board and size.
    std::unordered_map<PlayerKey, Place> places_;
    std::array<int, boardCount> playersOnBoard_{};
    AddressQuota wrongGuesses_;
};

} // namespace vendaro::server

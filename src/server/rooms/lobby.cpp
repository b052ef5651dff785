/*
 * Finds or opens a room for each player who joins, keeps the indexes that lead to rooms and seats,
 * and takes rooms down again. rooms_ owns the rooms, while privateRooms_, waitingMatches_ and
 * places_ hold plain pointers to them, so close() has to clear those before it erases the owner.
 * Fees are collected in join() when the last seat is about to be taken, and settled in onWon(),
 * which a room calls back through Room::Host.
 */
#include "server/rooms/lobby.h"

#include "common/resource_manager.h"
#include "server/id_source.h"
#include "server/link.h"
#include "server/profiles/profile_store.h"
#include "server/refusal.h"

namespace vendaro::server {

Lobby::Lobby(Scheduler& scheduler, ProfileStore& profiles, IdSource& ids, const Settings& settings)
    : scheduler_(scheduler), profiles_(profiles), ids_(ids), settings_(settings),
      wrongGuesses_(settings.wrongCodesAllowed, settings.wrongCodeWindow)
{
}

Place Lobby::join(PlayerKey key, const protocol::JoinRoom& request, Link& link,
                  const std::string& client)
{
    const auto board = boardIndexOf(request.boardCountry);
    require(board.has_value(), noSuchBoard);
    require(request.roomSize == minSeats || request.roomSize == maxSeats, onlineSeats);
    Room* room = roomFor(request, *board, client);
    Player player = profiles_.get(key);

    // Fees are collected before any place or seat changes, so a StorageError leaves the player's
    // former place and this room as they were. Members who have left do not pay: with three on the
    // roster, one of them gone, the other two and the newcomer are charged.
    if (room && room->isCompletedBy(key)) {
        std::vector<PlayerKey> payers = room->remaining();
        payers.push_back(key);
        profiles_.collectFees(room->terms().roomId, payers, room->terms().fee());
        stopMatching(*room);
    }
    if (const auto former = placeOf(key); former && former->room != room) {
        if (Link* const formerLink = former->member().link; formerLink && formerLink != &link)
            formerLink->close();
        // This can destroy the former room but not `room`, which differs from it. It has to come
        // before the emplace below, which would not replace an old entry for the player.
        leave(*former);
    }
    if (!room)
        room = &open(request, *board);

    const Place place{room, room->admit(std::move(player), link)};
    // A player who rejoins the room where they already hold a place keeps the old entry and is not
    // counted again.
    if (places_.emplace(key, place).second)
        ++playersOnBoard_[*board];
    return place;
}

void Lobby::leave(Place place)
{
    vacate(place);
    place.room->leave(place.seat);
    if (place.room->remaining().empty())
        close(*place.room);
}

std::optional<Place> Lobby::placeOf(PlayerKey player) const
{
    const auto found = places_.find(player);
    return found == places_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<Place> Lobby::authenticate(const std::string& roomId, std::string_view secretId) const
{
    if (const auto found = rooms_.find(roomId); found != rooms_.end())
        if (const auto seat = found->second->seatWithSecret(secretId))
            return Place{found->second.get(), *seat};
    return std::nullopt;
}

Room& Lobby::privateRoom(const std::string& code, int seatCount, const std::string& client)
{
    const Time now = scheduler_.now();
    // Asked before the lookup, so a client over its quota is refused even with a right code. Only
    // codes that match no room are counted.
    require(wrongGuesses_.admits(client, now), tooManyWrongCodes);
    const auto found = privateRooms_.find(code);
    if (found == privateRooms_.end()) {
        wrongGuesses_.count(client, now, code);
        throw Refused(noSuchRoom);
    }
    Room& room = *found->second;
    require(!room.game(), roomStarted);
    if (room.terms().seatCount != seatCount)
        throw Refused(roomSeats, std::to_string(room.terms().seatCount));
    return room;
}

const Room* Lobby::findRoom(const std::string& roomId) const
{
    const auto found = rooms_.find(roomId);
    return found == rooms_.end() ? nullptr : found->second.get();
}

/// The room that the request joins, or none when it opens a new one.
Room* Lobby::roomFor(const protocol::JoinRoom& request, int board, const std::string& client)
{
    if (!request.isPrivate) {
        const auto found = waitingMatches_.find({board, request.roomSize});
        return found == waitingMatches_.end() ? nullptr : found->second;
    }
    if (request.privateRoomCode.value_or("").empty())
        return nullptr;

    Room& room = privateRoom(*request.privateRoomCode, request.roomSize, client);
    // No answer tells a device the room's board: it plays on the one that it chose.
    if (room.terms().board != board)
        throw Refused(roomBoard, std::string(ResourceManager::BOARD_KEYS[room.terms().board]));
    return &room;
}

Room& Lobby::open(const protocol::JoinRoom& request, int board)
{
    Terms terms{ids_.id(), std::nullopt, board, request.roomSize, settings_.turnTime};
    if (request.isPrivate) {
        do
            terms.privateCode = ids_.roomCode();
        while (privateRooms_.contains(*terms.privateCode));
    }
    // Lobby inherits Host privately, so the conversion must happen here, inside a member;
    // make_unique could not do it.
    Room::Host& host = *this;
    Room& room = *(rooms_[terms.roomId] = std::make_unique<Room>(scheduler_, host, terms));
    if (terms.privateCode)
        privateRooms_[*terms.privateCode] = &room;
    else
        waitingMatches_[{board, terms.seatCount}] = &room;
    return room;
}

void Lobby::stopMatching(const Room& room)
{
    std::erase_if(waitingMatches_, [&room](const auto& entry) { return entry.second == &room; });
}

void Lobby::vacate(Place place)
{
    places_.erase(place.member().player.key);
    --playersOnBoard_[place.room->terms().board];
}

void Lobby::close(Room& room)
{
    // leave() has already vacated the seats marked as left; doing it again would lower
    // playersOnBoard_ twice.
    for (const Seat seat : room.roster().seats())
        if (!room.roster()[seat].hasLeft)
            vacate({&room, seat});
    stopMatching(room);
    if (room.terms().privateCode)
        privateRooms_.erase(*room.terms().privateCode);
    // This comes last because it destroys the room. Erasing through an iterator means that the id,
    // which is part of that room, does not serve as the key meanwhile.
    rooms_.erase(rooms_.find(room.terms().roomId));
}

void Lobby::onWon(Room& room, Seat winner)
{
    // The room calls this from within its own end of game, after arming its closing timer;
    // catching the error here lets that caller finish.
    try {
        profiles_.settle(room.terms().roomId, room.roster()[winner].player.key);
    } catch (const StorageError& error) {
        settings_.log(std::string("a win was not saved, so its fees will be returned: ") +
                      error.what());
    }
}

} // namespace vendaro::server

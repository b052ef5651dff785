/*
 * Lists the members of the game records once, for writing and for reading alike. The order of the
 * lines matters twice: a Writer sends the members in that order, and a Reader fills `r` as it
 * goes, so a limit or check may use only fields listed above it. The `require` lines work on
 * reading alone, as a Writer's does nothing. Renaming a key here changes both directions at once.
 */
#pragma once

#include "protocol/records.h"
#include "protocol/wire/fields.h"

namespace vendaro::protocol::wire {

// These eleven fields are as many as `Writer::mostFields` reserves; with a twelfth, that constant
// should grow too, or writing copies the members again.
template <class F>
void describe(F& field, Subject<F, PlayerDetail> r)
{
    field("score", r.score, limits::coins);
    field("gamePlayed", r.gamePlayed, limits::count);
    field("gameWin", r.gameWin, limits::count);
    field("countryFlag", r.countryFlag, limits::keyword);
    field("_id", r._id, limits::identifier);
    field("name", r.name, limits::name);
    field("deviceId", r.deviceId, limits::identifier);
    field("facebookId", r.facebookId, limits::identifier);
    field("isRobot", r.isRobot);
    field("platform", r.platform, limits::keyword);
    field("profilePic", r.profilePic, limits::picture);
}

template <class F>
void describe(F& field, Subject<F, RoomObject> r)
{
    field("privateRoomCode", r.privateRoomCode, limits::keyword);
    field("isActive", r.isActive);
    field("_id", r._id, limits::identifier);
    field("maxPlayer", r.maxPlayer, limits::Range{limits::roomSize.min, field.seats()});
    // Bounded by the `maxPlayer` just read, which must therefore come first: a room for 2 with 3
    // players is refused.
    field("playerDetails", r.playerDetails, r.maxPlayer);
}

template <class F>
void describe(F& field, Subject<F, PlayerConfigurationObject> r)
{
    field("roomId", r.roomId, limits::identifier);
    field.seat("currentTurnIndex", r.currentTurnIndex);
    field("turnTime", r.turnTime, limits::turnTimeMs);
    field("playerDetails", r.playerDetails, field.seats());
    field.require(std::ssize(r.playerDetails) >= limits::roomSize.min, "playerDetails");
    // `seat` has tested the index only against the seats of the room. With two players listed,
    // index 2 is refused here even if the room has four seats.
    field.require(r.currentTurnIndex < std::ssize(r.playerDetails), "currentTurnIndex");
}

template <class F>
void describe(F& field, Subject<F, City> r)
{
    field("name", r.name, limits::identifier);
    field("availabilityStatus", r.availabilityStatus, limits::Range{0, 3});
    field("buildStatus", r.buildStatus, limits::Range{0, 2});
    field("propertyCount", r.propertyCount, limits::Range{0, limits::levels.max});
    // -1 stands for no owner.
    field("owner", r.owner, limits::Range{-1, field.seats() - 1});
}

template <class F>
void describe(F& field, Subject<F, CityColorCounts> r)
{
    constexpr limits::Range owned{0, limits::squares};
    field("ORANGE", r.ORANGE, owned);
    field("GRAY", r.GRAY, owned);
    field("GREEN", r.GREEN, owned);
    field("YELLOW", r.YELLOW, owned);
    field("BLUE", r.BLUE, owned);
    field("BROWN", r.BROWN, owned);
    field("PINK", r.PINK, owned);
    field("PURPLE", r.PURPLE, owned);
}

template <class F>
void describe(F& field, Subject<F, Ownership> r)
{
    field("playerId", r.playerId, limits::identifier);
    field("status", r.status, limits::keyword);
    field("ownedCities", r.ownedCities, limits::square, limits::squares);
    // Null leaves the counts as they were in the new record.
    field.record("cityColorCounts", r.cityColorCounts);
    field("readyToBuildCities", r.readyToBuildCities, limits::square, limits::squares);
    field("score", r.score, limits::money);
    field("tokenPosition", r.tokenPosition, limits::square);
    field("emptyTurnCount", r.emptyTurnCount, limits::count);
}

template <class F>
void describe(F& field, Subject<F, ReconnectionDataObject> r)
{
    field("isActive", r.isActive);
    // An inactive record ends here in both directions: nothing more is written, and reading leaves
    // the other fields at their initial values. So `isActive` has to stay first.
    if (!r.isActive)
        return;
    field("cities", r.cities, limits::squares);
    field("ownership", r.ownership, field.seats());
    field.seat("currentTurnIndex", r.currentTurnIndex);
    field("isTurnStart", r.isTurnStart);
    field("playerDetails", r.playerDetails, limits::seats);
    field("privateRoomCode", r.privateRoomCode, limits::keyword);
    field("_id", r._id, limits::identifier);
    field("maxPlayer", r.maxPlayer, limits::Range{0, limits::seats});

    // The device sizes its per-seat lists by `ownership`, so every seat must be in it.
    const auto seats = std::ssize(r.ownership);
    field.require(r.currentTurnIndex < seats, "currentTurnIndex");
    for (const City& city : r.cities) {
        const bool inHand = city.availabilityStatus == 1 || city.availabilityStatus == 2;
        // With two seats, owner 2 is refused whatever the status, while owner -1 is refused only
        // for status 1 or 2.
        field.require(city.owner < seats && (city.owner >= 0 || !inHand), "owner");
    }
}

} // namespace vendaro::protocol::wire

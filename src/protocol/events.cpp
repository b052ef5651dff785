/*
 * Translates between the server's events and the JSON bodies of Socket.IO events. Each event has
 * one describe template that lists its keys, members and bounds; encodeEvent reaches it through
 * wire::Writer and decodeEvent through wire::Reader, so both directions share one list. A body is
 * an array of the event's name and one object with its fields. Keys that several events share sit
 * in describeActor and describeDeal, and the latter builds on the former.
 */
#include "protocol/events.h"

#include "protocol/wire/record_fields.h"

namespace vendaro::protocol {
namespace wire {

// The events have no common base, so T is deduced and fits any struct with these two members.
template <class F, class T>
void describeActor(F& field, T& r)
{
    field("currentPlayerId", r.currentPlayerId, limits::identifier);
    // No range is given, because a seat's bound is the count passed to decodeEvent: with 2 seats,
    // seat 2 is refused although limits::seats is 4.
    field.seat("currentTurnIndex", r.currentTurnIndex);
}

template <class F, class T>
void describeDeal(F& field, T& r)
{
    describeActor(field, r);
    field("cityIndex", r.cityIndex, limits::square);
}

// The wire object is flat: the members of `player` stand directly in it, not under a "player" key.
template <class F>
void describe(F& field, Subject<F, NewPlayerJoin> r)
{
    field("name", r.player.name, limits::name);
    field("profilePic", r.player.profilePic, limits::picture);
    field.spelt("isRobot", r.player.isRobot);
    field("deviceId", r.player.deviceId, limits::identifier);
    // Coins may be negative, so a score below 0 passes, while the two game counts start at 0.
    field.spelt("score", r.player.score, limits::coins);
    field("platform", r.player.platform, limits::keyword);
    field("facebookId", r.player.facebookId, limits::identifier);
    field.spelt("gamePlayed", r.player.gamePlayed, limits::count);
    field.spelt("gameWin", r.player.gameWin, limits::count);
    field("_id", r.player._id, limits::identifier);
    field("countryFlag", r.player.countryFlag, limits::keyword);
}

template <class F>
void describe(F& field, Subject<F, StartBoard> r)
{
    // These are head counts and not seat indexes, so 4 itself is in range.
    field("livePlayerCount", r.livePlayerCount, limits::Range{0, limits::seats});
    field("robotPlayerCount", r.robotPlayerCount, limits::Range{0, limits::seats});
    field.seat("currentTurnIndex", r.currentTurnIndex);
    field("turnTime", r.turnTime, limits::turnTimeMs);
}

template <class F>
void describe(F& field, Subject<F, MoveTokenPosition> r)
{
    field("diceValue", r.diceValue, limits::die);
    field("destinationPos", r.destinationPos, limits::square);
    describeActor(field, r);
}

template <class F>
void describe(F& field, Subject<F, BoughtCity> r)
{
    describeDeal(field, r);
}

template <class F>
void describe(F& field, Subject<F, LandOnTaxableProperty> r)
{
    describeActor(field, r);
    field("diceValue", r.diceValue, limits::die);
    // A payment is negative. limits::money reaches down to -100000000; limits::amount starts at 0
    // and would refuse it.
    field("amount", r.amount, limits::money);
    field("reason", r.reason, limits::keyword);
}

template <class F>
void describe(F& field, Subject<F, LandOnRentableProperty> r)
{
    describeActor(field, r);
    field.seat("ownerPlayerIndex", r.ownerPlayerIndex);
    field("rentAmount", r.rentAmount, limits::amount);
    field("ownerPlayerId", r.ownerPlayerId, limits::identifier);
}

template <class F>
void describe(F& field, Subject<F, MortgagedCity> r)
{
    describeDeal(field, r);
}

template <class F>
void describe(F& field, Subject<F, RedeemedCity> r)
{
    describeDeal(field, r);
    field("redeemAmount", r.redeemAmount, limits::amount);
}

template <class F>
void describe(F& field, Subject<F, BuiltHouseHotel> r)
{
    describeDeal(field, r);
    // The level reached, from 1 to 4, so 0 is out of range.
    field("houseToBuild", r.houseToBuild, limits::levels);
    field("amountToBuild", r.amountToBuild, limits::amount);
}

template <class F>
void describe(F& field, Subject<F, SoldHouseHotel> r)
{
    describeDeal(field, r);
    field("houseToSell", r.houseToSell, limits::levels);
    field("amountToSell", r.amountToSell, limits::amount);
}

template <class F>
void describe(F& field, Subject<F, ReceiveTradeOffer> r)
{
    describeDeal(field, r);
    field.seat("ownerIndex", r.ownerIndex);
    field("offerAmount", r.offerAmount, limits::amount);
}

template <class F>
void describe(F& field, Subject<F, ReceiveTradeDecision> r)
{
    field("ownerPlayerId", r.ownerPlayerId, limits::identifier);
    field.seat("ownerIndex", r.ownerIndex);
    field("buyerPlayerId", r.buyerPlayerId, limits::identifier);
    field.seat("buyerIndex", r.buyerIndex);
    field("cityIndex", r.cityIndex, limits::square);
    field("decision", r.decision);
    field("offerAmount", r.offerAmount, limits::amount);
}

template <class F>
void describe(F& field, Subject<F, PlayerBankrupted> r)
{
    describeActor(field, r);
}

template <class F>
void describe(F& field, Subject<F, PlayerWon> r)
{
    field("winnerPlayerId", r.winnerPlayerId, limits::identifier);
    field.seat("winnerIndex", r.winnerIndex);
}

template <class F>
void describe(F& field, Subject<F, Kickout> r)
{
    field("maxAllowedEmptyTurn", r.maxAllowedEmptyTurn, limits::count);
}

template <class F>
void describe(F& field, Subject<F, NextTurn> r)
{
    field("nextPlayerId", r.nextPlayerId, limits::identifier);
    field.seat("nextTurnIndex", r.nextTurnIndex);
    field.embedded("syncData", r.syncData);
    // The sync data must be read before this check. An active game needs an ownership entry for
    // the next seat: with 2 entries, seat 2 fails here even if decodeEvent allows 4 seats.
    // std::ssize keeps the comparison signed.
    field.require(!r.syncData.isActive || r.nextTurnIndex < std::ssize(r.syncData.ownership),
                  "nextTurnIndex");
}

template <class F>
void describe(F& field, Subject<F, NewMessage> r)
{
    field("message", r.message, limits::chatLine);
    field.seat("senderPlayerIndex", r.senderPlayerIndex);
    field("isPrivate", r.isPrivate);
}

template <class F>
void describe(F& field, Subject<F, StartAuction> r)
{
    field("cityIndex", r.cityIndex, limits::square);
    field.seat("initiator", r.initiator);
}

template <class F>
void describe(F& field, Subject<F, ReceiveBid> r)
{
    field("action", r.action, limits::keyword);
    field("bidAmount", r.bidAmount, limits::amount);
    field("cityIndex", r.cityIndex, limits::square);
    field("isDone", r.isDone);
    field.seat("lastBidder", r.lastBidder);
    field.seat("nextBidder", r.nextBidder);
}

} // namespace wire

std::string encodeEvent(const Event& event)
{
    return std::visit(
        []<class T>(const T& e) {
            // The name goes in without escaping, which works because each `event` constant is made
            // of plain letters. A PlayerWon body begins with ["playerWon",{ and ends with }].
            return "[\"" + std::string(T::event) + "\"," + wire::dump(wire::Writer::write(e)) + ']';
        },
        event);
}

Result<Event> decodeEvent(std::string_view body, int seats)
{
    // The unnamed first argument only carries the type T; its value is never read.
    const auto read = [seats]<class T>(const T&, const wire::Json& value) {
        return wire::Reader::read<T>(value, {wire::Mode::Event, seats});
    };
    // Parsing happens inside the callback, so wire::checked covers malformed text as well as
    // fields out of bounds.
    return wire::checked<Event>([&] { return wire::readNamed<Event>(wire::parse(body), read); });
}

} // namespace vendaro::protocol

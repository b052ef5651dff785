#include "protocol/requests.h"

#include "protocol/wire/fields.h"

namespace vendaro::protocol {
namespace wire {

template <class T, class... Kinds>
concept OneOf = (std::is_same_v<std::remove_const_t<T>, Kinds> || ...);

template <class F>
void describe(F& field, Subject<F, PlayerConnect> r)
{
    field("name", r.name, limits::name);
    field("profilePic", r.profilePic, limits::picture);
    field("isRobot", r.isRobot);
    field("deviceId", r.deviceId, limits::identifier);
    field("platform", r.platform, limits::keyword);
    field("countryFlag", r.countryFlag, limits::keyword);
    field("facebookId", r.facebookId, limits::identifier);
    field("meta", r.meta, limits::keyword);
    field("deviceToken", r.deviceToken, limits::pushToken);
    field.omissible("appleId", r.appleId, limits::identifier);
}

template <class F>
void describe(F& field, Subject<F, JoinRoom> r)
{
    field("roomSize", r.roomSize, limits::roomSize);
    field("isPrivate", r.isPrivate);
    field("privateRoomCode", r.privateRoomCode, limits::keyword);
    field("boardCountry", r.boardCountry, limits::keyword);
}

template <class F, OneOf<AppInForeground, PlayerReconnect> T>
void describe(F& field, T& r)
{
    field("roomId", r.roomId, limits::identifier);
    field("playerId", r.playerId, limits::identifier);
}

template <class F, OneOf<BuyCity, MortgageCity, RedeemCity, InitiateAuction> T>
void describe(F& field, T& r)
{
    field("cityIndex", r.cityIndex, limits::square);
}

template <class F>
void describe(F& field, Subject<F, RollDice> r)
{
    field("diceValue", r.diceValue, limits::die);
}

template <class F>
void describe(F& field, Subject<F, BuildHouseHotel> r)
{
    field("cityIndex", r.cityIndex, limits::square);
    field("houseToBuild", r.houseToBuild, limits::levels);
}

template <class F>
void describe(F& field, Subject<F, SellHouseHotel> r)
{
    field("cityIndex", r.cityIndex, limits::square);
    field("houseToSell", r.houseToSell, limits::levels);
}

template <class F>
void describe(F& field, Subject<F, SendTradeOffer> r)
{
    field("cityIndex", r.cityIndex, limits::square);
    field("offerAmount", r.offerAmount, limits::amount);
}

template <class F>
void describe(F& field, Subject<F, SendTradeDecision> r)
{
    field("cityIndex", r.cityIndex, limits::square);
    field("offerAmount", r.offerAmount, limits::amount);
    field.seat("buyerIndex", r.buyerIndex);
    field("decision", r.decision);
}

template <class F>
void describe(F& field, Subject<F, SendBid> r)
{
    field("action", r.action, limits::keyword);
    field("cityIndex", r.cityIndex, limits::square);
    field.omissible("amount", r.amount, limits::amount);
    field.require(r.action == actionFold || (r.action == actionBid && r.amount), "action");
}

template <class F>
void describe(F& field, Subject<F, SendMessage> r)
{
    field.seat("receiverIndex", r.receiverIndex);
    field("message", r.message, limits::chatLine);
}

template <class F>
void describe(F& field, Subject<F, GetPlayerScoreInfo> r)
{
    field("playerId", r.playerId, limits::identifier);
}

} // namespace wire

std::string encodeRequest(const Request& request)
{
    return std::visit(
        []<class T>(const T& r) {
            auto body = wire::OutJson::array({T::event});
            if constexpr (std::is_same_v<T, PassTurn>) {
                if (r.isEmptyTurn)
                    body.push_back(true);
            } else if constexpr (!std::is_empty_v<T>) {
                body.push_back(wire::Writer::write(r));
            }
            return wire::dump(body);
        },
        request);
}

Result<Request> decodeRequest(std::string_view body)
{
    const auto read = []<class T>(T request, const wire::Json& value) {
        if constexpr (std::is_same_v<T, PassTurn>) {
            wire::Reader::require(value.is_null() || value.is_boolean(), "passTurn");
            request.isEmptyTurn = value == true;
        } else if constexpr (!std::is_empty_v<T>) {
            request = wire::Reader::read<T>(value, {wire::Mode::Request});
        }
        return request;
    };
    return wire::checked<Request>(
        [&] { return wire::readNamed<Request>(wire::parse(body), read); });
}

} // namespace vendaro::protocol

/*
 * Turns calls from the screens into requests to the socket client, and hands two of the client's
 * answers on to Matchmaking. Each request looks the client up through the engine at the moment of
 * the call, then either sends a message struct as it is or calls a client method that does the
 * sending. This is also where types change: a QString becomes a std::string, a Seat its index, and
 * some empty texts become absent fields.
 */
#include "online/online_game_playe_script.h"

#include "board/online_turns.h"
#include "online/matchmaking.h"
#include "online/socket_io_vendaro_board.h"
#include "protocol/text.h"

namespace vendaro {
namespace {

using namespace protocol;

// Makes an empty text an absent field instead of an empty one: "" gives nullopt, "ab" gives "ab".
std::optional<std::string> unlessEmpty(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text.toStdString());
}

} // namespace

SocketIO_VendaroBoard& OnlineGamePlayeScript::client() const
{
    return engine_.instance<SocketIO_VendaroBoard>();
}

void OnlineGamePlayeScript::Connection(const Player_C& player, const QString& deviceToken)
{
    // The two ids and the device token are left out when empty, while the other texts go out even
    // if empty. The Apple id comes from the stored settings, not from `player`.
    client().ConnectToVendaroServer_Request(
        {.name = player.playerName.toStdString(),
         .profilePic = player.profilepic.toStdString(),
         .isRobot = player.isRobot,
         .deviceId = player.playerdeviceid.toStdString(),
         .platform = player.platform.toStdString(),
         .countryFlag = player.playercountryflag.toStdString(),
         .facebookId = unlessEmpty(player.playerfacebookid),
         .meta = encodeMeta(player.playerscore),
         .deviceToken = unlessEmpty(deviceToken),
         .appleId = unlessEmpty(client().settings().getString(ResourceManager::APPLE_USER_KEY))});
}

void OnlineGamePlayeScript::JoinRoom(const VendaroRoom& room)
{
    // A room with no code and a room with an empty code give the same request, as `value_or` first
    // turns the missing code into an empty one.
    client().playerJoinRoom_Request(
        {.roomSize = room.maxPlayer,
         .isPrivate = room.isPrivate,
         .privateRoomCode = unlessEmpty(room.privateRoomCode.value_or(QString())),
         .boardCountry = room.countryBoard.toStdString()});
}

void OnlineGamePlayeScript::DisconnectPlayerOnExit(bool isDisconnectSocket)
{
    client().DisconnectSocket(isDisconnectSocket);
}

void OnlineGamePlayeScript::appInBg()
{
    client().send(AppInBackground{});
}

void OnlineGamePlayeScript::appInFg()
{
    client().AppEnteredInForeground_Request();
}

void OnlineGamePlayeScript::rollDice(int diceValue)
{
    client().send(RollDice{diceValue});
}

void OnlineGamePlayeScript::PassTurnToNextPlayer(bool isEmptyTurn)
{
    client().passTurn_Request(isEmptyTurn);
}

void OnlineGamePlayeScript::buyCity(Square square)
{
    client().send(BuyCity{square});
}

void OnlineGamePlayeScript::mortgageCity(Square square)
{
    client().send(MortgageCity{square});
}

void OnlineGamePlayeScript::redeemCity(Square square)
{
    client().send(RedeemCity{square});
}

void OnlineGamePlayeScript::buildHouse_HotelOnCity(Square square, int levelReached)
{
    client().send(BuildHouseHotel{square, levelReached});
}

void OnlineGamePlayeScript::sellHouse_HotelOnCity(Square square, int levelsSold)
{
    client().send(SellHouseHotel{square, levelsSold});
}

void OnlineGamePlayeScript::tradeCity(Square square, int offerAmount)
{
    client().tradeOffer_Request({square, offerAmount});
}

void OnlineGamePlayeScript::tradeCityDecision(Square square, int offerAmount, Seat buyer,
                                              bool isAccepted)
{
    client().send(SendTradeDecision{square, offerAmount, buyer.index(), isAccepted});
}

void OnlineGamePlayeScript::sendInitiateAuctionRequest(Square square)
{
    client().send(InitiateAuction{square});
}

void OnlineGamePlayeScript::sendBid_FoldRequest(Square square, std::optional<int> amount)
{
    // The test is whether an amount is present, not its value, so 0 would still go out as a bid.
    // An amount of 200 gives `actionBid` with 200; nullopt gives `actionFold` with no amount.
    client().send(SendBid{std::string(amount ? actionBid : actionFold), square, amount});
}

void OnlineGamePlayeScript::declaredBankrupt()
{
    // OnlineTurns is looked up with `find`, so the request below still goes out when there is
    // none.
    if (auto* turns = engine_.find<OnlineTurns>())
        turns->isPutturnIndicator = false;
    client().bankrupt_Request();
}

void OnlineGamePlayeScript::SendMessagetoUser(Seat receiver, const QString& message)
{
    client().send(SendMessage{receiver.index(), message.toStdString()});
}

void OnlineGamePlayeScript::getPlayerScoreInfo(const QString& playerId)
{
    client().getPlayerScoreInfoRequest({playerId.toStdString()});
}

void OnlineGamePlayeScript::OnPlayerConnected_SavePlaterSettings(const Player_C& player)
{
    if (auto* matchmaking = engine_.find<Matchmaking>()) {
        // The record has to be set before Matchmaking is told, because it takes the profile from
        // there. Without a Matchmaking neither the record nor the stored setting changes.
        engine_.record.currentPlayer = player;
        matchmaking->OnConnectionDone_successfully();
        client().settings().setInt(ResourceManager::GAMESTARTED, 0);
    }
}

void OnlineGamePlayeScript::OnplayerJoinRoomDone(const room_struct& room)
{
    if (auto* matchmaking = engine_.find<Matchmaking>())
        matchmaking->OnJoinRoomDone_successfully(room);
}

} // namespace vendaro

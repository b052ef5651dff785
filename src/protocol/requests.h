#pragma once

#include "protocol/answers.h"
#include "protocol/result.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

// What a device asks of the server. `event` is the name on the wire, `Answer` what a successful
// acknowledgement carries. Field names are the JSON keys, and seats count from 0.
namespace vendaro::protocol {

struct PlayerConnect {
    static constexpr std::string_view event = "playerConnect";
    using Answer = PlayerDetail;
    std::string name;
    std::string profilePic;
    bool isRobot = false;
    std::string deviceId;
    std::string platform;
    std::string countryFlag;
    std::optional<std::string> facebookId;
    std::string meta; ///< The coin balance; see `encodeMeta`.
    std::optional<std::string> deviceToken;
    std::optional<std::string> appleId; ///< Left out when there is none.
};

struct JoinRoom {
    static constexpr std::string_view event = "joinRoom";
    using Answer = RoomObject;
    int roomSize = 0;
    bool isPrivate = false;
    std::optional<std::string> privateRoomCode; ///< None for a match or a new private room.
    std::string boardCountry;
};

struct AppInForeground {
    static constexpr std::string_view event = "appInForeground";
    using Answer = ForegroundAnswer;
    std::string roomId;
    std::string playerId;
};

struct GetRoomConfiguration {
    static constexpr std::string_view event = "getRoomConfiguration";
    using Answer = PlayerConfigurationObject;
};

struct PlayerReconnect {
    static constexpr std::string_view event = "playerReconnect";
    using Answer = ReconnectAnswer;
    std::string roomId;
    std::string playerId;
};

struct RollDice {
    static constexpr std::string_view event = "rollDice";
    using Answer = Accepted;
    int diceValue = 0;
};

/// The one request that asks for no acknowledgement.
struct PassTurn {
    static constexpr std::string_view event = "passTurn";
    bool isEmptyTurn = false;
};

struct BuyCity {
    static constexpr std::string_view event = "buyCity";
    using Answer = Accepted;
    int cityIndex = 0;
};

struct MortgageCity {
    static constexpr std::string_view event = "mortgageCity";
    using Answer = Accepted;
    int cityIndex = 0;
};

struct RedeemCity {
    static constexpr std::string_view event = "redeemCity";
    using Answer = Accepted;
    int cityIndex = 0;
};

struct BuildHouseHotel {
    static constexpr std::string_view event = "buildHouseHotel";
    using Answer = Accepted;
    int cityIndex = 0;
    int houseToBuild = 0; ///< The level after building.
};

struct SellHouseHotel {
    static constexpr std::string_view event = "sellHouseHotel";
    using Answer = Accepted;
    int cityIndex = 0;
    int houseToSell = 0; ///< The number of levels sold.
};

struct SendTradeOffer {
    static constexpr std::string_view event = "sendTradeOffer";
    using Answer = Accepted;
    int cityIndex = 0;
    int offerAmount = 0;
};

struct SendTradeDecision {
    static constexpr std::string_view event = "sendTradeDecision";
    using Answer = Accepted;
    int cityIndex = 0;
    int offerAmount = 0;
    int buyerIndex = 0;
    bool decision = false;
};

struct PlayerBankrupt {
    static constexpr std::string_view event = "playerBankrupt";
    using Answer = BankruptAnswer;
};

struct InitiateAuction {
    static constexpr std::string_view event = "initiateAuction";
    using Answer = Accepted;
    int cityIndex = 0;
};

struct SendBid {
    static constexpr std::string_view event = "sendBid";
    using Answer = Accepted;
    std::string action;
    int cityIndex = 0;
    std::optional<int> amount; ///< Left out when there is none.
};

struct SendMessage {
    static constexpr std::string_view event = "sendMessage";
    using Answer = Accepted;
    int receiverIndex = 0;
    std::string message;
};

struct GetPlayerScoreInfo {
    static constexpr std::string_view event = "getPlayerScoreInfo";
    using Answer = PlayerScoreInfo;
    std::string playerId;
};

struct AppInBackground {
    static constexpr std::string_view event = "appInBackground";
    using Answer = Accepted;
};

struct QuitGame {
    static constexpr std::string_view event = "quitGame";
    using Answer = Accepted;
};

using Request =
    std::variant<PlayerConnect, JoinRoom, AppInForeground, GetRoomConfiguration, PlayerReconnect,
                 RollDice, PassTurn, BuyCity, MortgageCity, RedeemCity, BuildHouseHotel,
                 SellHouseHotel, SendTradeOffer, SendTradeDecision, PlayerBankrupt, InitiateAuction,
                 SendBid, SendMessage, GetPlayerScoreInfo, AppInBackground, QuitGame>;

/// The body of the Socket.IO event that carries `request`.
std::string encodeRequest(const Request& request);

/// The request in the body of a Socket.IO event, with every type, range and length checked.
Result<Request> decodeRequest(std::string_view body);

} // namespace vendaro::protocol

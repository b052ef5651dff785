#pragma once

#include "protocol/limits.h"
#include "protocol/records.h"
#include "protocol/result.h"

#include <string>
#include <string_view>
#include <variant>

// What the server tells a device. `event` is the name on the wire. Field names are the JSON keys,
// and seats count from 0.
namespace vendaro::protocol {

struct NewPlayerJoin {
    static constexpr std::string_view event = "newPlayerJoin";
    PlayerDetail player;
};

struct StartBoard {
    static constexpr std::string_view event = "startBoard";
    int livePlayerCount = 0;
    int robotPlayerCount = 0;
    int currentTurnIndex = 0;
    int turnTime = 0; ///< Milliseconds.
};

struct MoveTokenPosition {
    static constexpr std::string_view event = "moveTokenPosition";
    int diceValue = 0;
    int destinationPos = 0;
    int currentTurnIndex = 0;
    std::string currentPlayerId;
};

struct BoughtCity {
    static constexpr std::string_view event = "boughtCity";
    std::string currentPlayerId;
    int currentTurnIndex = 0;
    int cityIndex = 0;
};

struct LandOnTaxableProperty {
    static constexpr std::string_view event = "landOnTaxableProperty";
    std::string currentPlayerId;
    int currentTurnIndex = 0;
    int diceValue = 0;
    int amount = 0;     ///< Negative when the player pays.
    std::string reason; ///< The square's name, such as "WEALTH_TAX".
};

struct LandOnRentableProperty {
    static constexpr std::string_view event = "landOnRentableProperty";
    std::string currentPlayerId;
    int currentTurnIndex = 0;
    int ownerPlayerIndex = 0;
    int rentAmount = 0;
    std::string ownerPlayerId;
};

struct MortgagedCity {
    static constexpr std::string_view event = "mortgagedCity";
    std::string currentPlayerId;
    int currentTurnIndex = 0;
    int cityIndex = 0;
};

struct RedeemedCity {
    static constexpr std::string_view event = "redeemedCity";
    std::string currentPlayerId;
    int currentTurnIndex = 0;
    int cityIndex = 0;
    int redeemAmount = 0;
};

struct BuiltHouseHotel {
    static constexpr std::string_view event = "builtHouseHotel";
    std::string currentPlayerId;
    int currentTurnIndex = 0;
    int cityIndex = 0;
    int houseToBuild = 0; ///< The level after building.
    int amountToBuild = 0;
};

struct SoldHouseHotel {
    static constexpr std::string_view event = "soldHouseHotel";
    std::string currentPlayerId;
    int currentTurnIndex = 0;
    int cityIndex = 0;
    int houseToSell = 0; ///< The number of levels sold.
    int amountToSell = 0;
};

struct ReceiveTradeOffer {
    static constexpr std::string_view event = "receiveTradeOffer";
    std::string currentPlayerId;
    int currentTurnIndex = 0;
    int cityIndex = 0;
    int ownerIndex = 0;
    int offerAmount = 0;
};

struct ReceiveTradeDecision {
    static constexpr std::string_view event = "receiveTradeDecision";
    std::string ownerPlayerId;
    int ownerIndex = 0;
    std::string buyerPlayerId;
    int buyerIndex = 0;
    int cityIndex = 0;
    bool decision = false;
    int offerAmount = 0;
};

struct PlayerBankrupted {
    static constexpr std::string_view event = "playerBankrupted";
    std::string currentPlayerId;
    int currentTurnIndex = 0;
};

struct PlayerWon {
    static constexpr std::string_view event = "playerWon";
    std::string winnerPlayerId;
    int winnerIndex = 0;
};

struct Kickout {
    static constexpr std::string_view event = "kickout";
    int maxAllowedEmptyTurn = 0;
};

struct NextTurn {
    static constexpr std::string_view event = "nextTurn";
    std::string nextPlayerId;
    int nextTurnIndex = 0;
    ReconnectionDataObject syncData;
};

struct NewMessage {
    static constexpr std::string_view event = "newMessage";
    std::string message;
    int senderPlayerIndex = 0;
    bool isPrivate = false;
};

struct StartAuction {
    static constexpr std::string_view event = "startAuction";
    int cityIndex = 0;
    int initiator = 0;
};

struct ReceiveBid {
    static constexpr std::string_view event = "receiveBid";
    std::string action;
    int bidAmount = 0; ///< The standing bid, after a fold too.
    int cityIndex = 0;
    bool isDone = false;
    int lastBidder = 0;
    int nextBidder = 0; ///< The winner once `isDone` is set.
};

using Event =
    std::variant<NewPlayerJoin, StartBoard, MoveTokenPosition, BoughtCity, LandOnTaxableProperty,
                 LandOnRentableProperty, MortgagedCity, RedeemedCity, BuiltHouseHotel,
                 SoldHouseHotel, ReceiveTradeOffer, ReceiveTradeDecision, PlayerBankrupted,
                 PlayerWon, Kickout, NextTurn, NewMessage, StartAuction, ReceiveBid>;

/// The body of the Socket.IO event that carries `event`.
std::string encodeEvent(const Event& event);

/// The event in the body of a Socket.IO event. Numbers and flags may arrive as text. Every seat is
/// below `seats`, and every square, level, die value, amount and turn time is within `limits`.
Result<Event> decodeEvent(std::string_view body, int seats = limits::seats);

} // namespace vendaro::protocol

#pragma once

#include "common/seat.h"
#include "common/square.h"

#include <optional>

namespace vendaro {

class Engine;

class OnlineGamePlayeScript {
public:
    explicit OnlineGamePlayeScript(Engine&) {}

    void rollDice(int) {}
    void PassTurnToNextPlayer(bool) {}
    void buyCity(Square) {}
    void mortgageCity(Square) {}
    void redeemCity(Square) {}
    void buildHouse_HotelOnCity(Square, int) {}
    void sellHouse_HotelOnCity(Square, int) {}
    void tradeCity(Square, int) {}
    void tradeCityDecision(Square, int, Seat, bool) {}
    void sendInitiateAuctionRequest(Square) {}
    void sendBid_FoldRequest(Square, std::optional<int>) {}
    void declaredBankrupt() {}
    void DisconnectPlayerOnExit(bool) {}
};

} // namespace vendaro

#pragma once

#include "board/game_controller_base.h"

namespace vendaro {

/// Replays the property actions of other devices. An action that cannot have happened on this
/// board is dropped and logged; the next snapshot puts matters right.
class RemoteActions : public GameControllerBase {
public:
    using GameControllerBase::GameControllerBase;

    void onlinePlayer_OnMortgagedProperty(Seat seat, Square square);
    void onlinePlayer_OnRedeemedProperty(Seat seat, Square square, int redeemedAmount);
    void onlinePlayer_OnBuiltHouseHotelOnProperty(Seat seat, Square square, int level,
                                                  int amountToBuild);
    void onlinePlayer_OnSoldHouseHotelOnProperty(Seat seat, Square square, int levels,
                                                 int sellAmount);
    void onlinePlayer_OnTradeCityRequestReceived(Seat buyer, Square square, Seat owner,
                                                 int offerAmount);
    void onlinePlayer_OnTradeDecisionReceived(Seat owner, Seat buyer, Square square,
                                              int offerAmount, bool tradeDecision);

private:
    /// The square's record, once a purchase that is still being replayed has taken effect.
    const vendaro_city& settled(Square square);
    void report(Seat seat, const char* deed, Square square, bool isWait);

    Slot<RemoteActions> slot_{engine(), *this};
};

} // namespace vendaro

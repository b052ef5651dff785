#pragma once

#include "board/game_controller_base.h"

#include <optional>
#include <string_view>

namespace vendaro {

/// Replays the rolls, landings and bankruptcies of other devices. The caller has checked that
/// seats, squares, die values and amounts are in range.
class TurnReplays : public GameControllerBase {
public:
    using GameControllerBase::GameControllerBase;

    void OnMoveTokebnPosition(int dicevalue, Seat seat);
    void OnCityPurchahed(Seat seat, Square square);

    /// `taxReason` names the square, as in "WEALTH_TAX". This device's own stop is ignored.
    void onlinePlayer_LandsOnTaxableProperty(const QString& currentPlayerId, Seat seat,
                                             int dicevalue, int taxAmount,
                                             std::string_view taxReason);

    void onlinePlayer_LandsOnRentableProperty(Seat owner, Seat payer, int rentAmount);
    void setCitiesSoldOutWhenDeclaredBankrupt_onLine(Seat seat);
    void setWinner_onLine(Seat winner);

    /// A replayed purchase takes effect a moment after its event. This hurries it, for an event
    /// that follows at once and may concern the same square.
    void catchUp();

private:
    struct PendingPurchase {
        Seat seat;
        Square square;
        int turnSerial;
    };

    void onlinePlayer_displayBoughtCityByOtherPlayer(Square square, Seat seat);

    std::optional<PendingPurchase> purchase_;
    Slot<TurnReplays> slot_{engine(), *this};
};

} // namespace vendaro

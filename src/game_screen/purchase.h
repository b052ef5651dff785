#pragma once

#include "board/game_controller_base.h"

namespace vendaro {

/// The seat on turn buys the square of the card.
class Purchase : public GameControllerBase {
public:
    using GameControllerBase::GameControllerBase;

    void BuyBtnclicked();

    /// What the seat owes for a square that it already has: a computer pays once its card is gone.
    int pendingDebit(Seat seat) const { return seat == seatOnTurn() ? pendingDebit_ : 0; }

private:
    void pay(Seat seat, int price);

    int pendingDebit_ = 0;
    Slot<Purchase> slot_{engine(), *this};
};

} // namespace vendaro

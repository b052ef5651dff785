#pragma once

#include "board/game_controller_base.h"

namespace vendaro {

/// Resolves a stop on a city or a utility: nothing, rent, a purchase or an auction.
class Landing : public GameControllerBase {
public:
    using GameControllerBase::GameControllerBase;

    void getPropertyAvaibility(Square square, Seat seat);

private:
    void payRent(Square square, Seat payer);
    void offerForSale(Square square, Seat seat);

    Slot<Landing> slot_{engine(), *this};
};

} // namespace vendaro

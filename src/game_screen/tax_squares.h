#pragma once

#include "board/game_controller_base.h"
#include "rules/charges.h"

namespace vendaro {

/// Resolves a stop on one of the eight tax and card squares.
class TaxSquares : public GameControllerBase {
public:
    using GameControllerBase::GameControllerBase;

    void payTaxForTaxableProperties(Square playerPos, Seat seat);

    /// Moves the money at once, and shows the message, the notes and the walk to the rest house.
    /// It is all that another device's stop does here.
    void apply(Square square, Seat seat, const rules::TaxOutcome& outcome);

private:
    Slot<TaxSquares> slot_{engine(), *this};
};

} // namespace vendaro

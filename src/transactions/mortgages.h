#pragma once

#include "board/game_controller_base.h"

namespace vendaro {

/// A person's mortgages and redeems.
class Mortgages : public GameControllerBase {
public:
    explicit Mortgages(Engine& engine);

    /// Picks a square in the open panel, in place of an earlier pick.
    void mortgageCitySelected(Square square);
    void redeemCitySelected(Square square);

    /// Mortgages the square, and counts its owner's money and, after `labelDelay`, its rent label.
    /// A person's, a computer's and another device's mortgage all go through here.
    void applyMortgage(Square square, double labelDelay);

    /// The same for a redeem.
    void applyRedeem(Square square, int cost, double labelDelay);

private:
    void mortgageCity(Seat seat, Square square);
    void redeemCity(Seat seat, Square square);

    Square mortgagecityIndex_ = TaxableProperties::START;
    Square redeemcityIndex_ = TaxableProperties::START;
    Slot<Mortgages> slot_{engine(), *this};
};

} // namespace vendaro

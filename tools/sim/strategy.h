#pragma once

#include "common/ledger.h"

#include <optional>

namespace vendaro::sim {

/// What a careful player wants: complete pairs with buildings on them, and some money in reserve.
/// Each of the five wishes names a square, or nothing when there is no reason to act.
struct Strategy {
    const Board& board;
    const Ledger& ledger;
    Seat seat;

    bool wantsToBuy(Square square) const;

    std::optional<Square> toBuildOn() const;
    std::optional<Square> toSellFrom() const;
    std::optional<Square> toMortgage() const;
    std::optional<Square> toRedeem() const;
    std::optional<Square> toBidFor() const;

    /// The highest level that can be built without touching the reserve.
    int levelToBuild(Square square) const;

    /// What to offer for another seat's square.
    int offerFor(Square square) const;

private:
    bool canSpare(int amount) const;
    bool completesPair(Square square) const;
};

} // namespace vendaro::sim

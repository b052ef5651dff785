#pragma once

#include "board/game_controller_base.h"

#include <optional>
#include <span>

namespace vendaro {

/// Stands the tokens that share a square side by side.
class TokenLayout : public GameControllerBase {
public:
    using GameControllerBase::GameControllerBase;

    /// Records that the seat's walk has ended on `playerPos`, and lays out that square and the one
    /// it came from.
    void getcountofPlayerOnSamePosition(Seat seat, Square playerPos);

    /// Puts every token on the square of its seat's record.
    void placeAll();

private:
    void setPlayerTokenAtSamePosition(Seat reference);
    void setPlayerTokenAtOLDPosition(Square oldposition);
    std::vector<Seat> tokensOn(Square square) const;
    void spread(Square square, std::span<const Seat> tokens, std::span<const double> offsets);

    Slot<TokenLayout> slot_{engine(), *this};
};

} // namespace vendaro

#pragma once

#include "board/game_controller_base.h"

#include <optional>

namespace vendaro {

/// What a computer seat does with its properties. Each decision changes the game at once, and is
/// shown over the next seconds.
class ComputerPlayer : public GameControllerBase {
public:
    using GameControllerBase::GameControllerBase;

    /// One debt step: mortgages a square or sells one level. It repeats until the debt is paid and
    /// then ends the turn, or declares bankruptcy when nothing is left.
    void mortgageVirtualPlayerCity(Seat seat);

    /// Redeems everything that the seat can pay for, and tells whether there was anything.
    bool redeemVirtualPlayerCity(Seat seat);

    /// Builds one level if it can. If so it returns true, and ends the turn afterwards.
    bool buildVirtualPlayerHouseOrHotel(Seat seat);

    /// Offers for the missing city of a pair if it can. If so it returns true, and the answer ends
    /// the turn.
    bool TradeVirtualPlayerCity(Seat seat);

private:
    void mortgage(Seat seat, Square square);
    void sellOneLevel(Seat seat, Square square);
    std::optional<Square> missingCity(Seat seat, Seat owner) const;
    void announce(double delay, const QString& message);

    Slot<ComputerPlayer> slot_{engine(), *this};
};

} // namespace vendaro

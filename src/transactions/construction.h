#pragma once

#include "board/game_controller_base.h"

#include <vector>

namespace vendaro {

/// The timeline of a building site.
struct BuildTimes {
    double dustSettles;
    double builderLeaves;
    double buildingsShow; ///< counted from the builder's leaving
    bool vibrates;
};

/// Raises and lowers buildings, with everything that is seen and heard of it. A person's, a
/// computer's and another device's move all go through here.
class Construction : public GameControllerBase {
public:
    using GameControllerBase::GameControllerBase;

    /// Raises the city to `level` at once, at its owner's cost, and shows the work.
    void build(Square square, int level, int cost, const BuildTimes& at);

    /// Takes `levels` off the city at once and refunds its owner. The buildings are redrawn after
    /// `redrawDelay`; no notes fly.
    void sell(Square square, int levels, int refund, double redrawDelay);

    /// Lets the tokens on a square step aside, and tells whose they are.
    std::vector<Seat> Settoken_cityImageInvisibleWhenBuid(Square square);
    void showTokens(const std::vector<Seat>& owners);

private:
    void startWork(Square square, bool vibrates);
    Routine VibrateOnBuildHouse();

    Slot<Construction> slot_{engine(), *this};
};

} // namespace vendaro

#pragma once

#include "sim/person.h"

namespace vendaro::sim {

/// Everything that decides how one game goes.
struct GameSetup {
    std::uint64_t seed;
    int boardIndex;
    int seatCount;
    Temper temper;
    int framesPerSecond;
    bool hasFaults = false; ///< online: connections and players are unreliable
};

} // namespace vendaro::sim

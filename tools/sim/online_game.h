#pragma once

#include "sim/game_setup.h"
#include "sim/tally.h"

namespace vendaro::sim {

/// Plays one match or private room on fresh devices and a fresh server, from the home screens back
/// to them. Throws a Violation.
void playOnlineGame(const GameSetup& setup, Journal& journal, Tally& tally);

} // namespace vendaro::sim

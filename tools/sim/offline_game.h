#pragma once

#include "sim/game_setup.h"
#include "sim/tally.h"
#include "support/test_game.h"

namespace vendaro::sim {

/// Plays one game to its end on a fresh device, leaving and resuming it at random moments. Throws a
/// Violation.
void playOfflineGame(test::Mode mode, const GameSetup& setup, Journal& journal, Tally& tally);

} // namespace vendaro::sim

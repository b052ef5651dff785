#pragma once

#include "sim/game_setup.h"

#include <QStringList>

#include <optional>

namespace vendaro::sim {

/// What the command line asks for. What it leaves open is drawn for each game from its seed.
struct Options {
    QString mode;
    int games = 1;
    std::uint64_t seed = 1; ///< of the first game; the others count on from it
    std::optional<int> boardIndex;
    std::optional<int> seatCount;
    std::optional<Temper> temper;
    int framesPerSecond = 30;
    bool hasFaults = false;

    /// Ends the program with a message when the arguments ask for help or make no sense.
    static Options parse(const QStringList& arguments, const QStringList& modes);

    GameSetup setupOf(int game) const;

    /// The arguments that play this one game again.
    QString replayOf(const GameSetup& setup) const;
};

} // namespace vendaro::sim

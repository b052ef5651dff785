#pragma once

#include "common/ledger.h"
#include "common/player.h"

namespace vendaro {

/// Everything that is kept of an offline game.
struct GameRecord {
    Board board;
    Ledger ledger;
    PerSeat<vendaro_player> players;
    PerSeat<std::string> names;
    Seat onTurn;

    bool operator==(const GameRecord&) const = default;
};

} // namespace vendaro

#pragma once

#include "common/ledger.h"
#include "common/player.h"
#include "protocol/records.h"

namespace vendaro::server {

class RosterView;

/// Where a seat stands in the game.
struct Standing {
    player_status status = player_status::PLAYING;
    Square position = TaxableProperties::START;
    int emptyTurns = 0;  ///< In a row.
    int turnsInDebt = 0; ///< Ended in debt, in a row.

    bool operator==(const Standing&) const = default;
};

/// The truth about a running game.
struct GameState {
    GameState(const Board& table, int seatCount, int startingMoney)
        : board(table), ledger(seatCount, startingMoney), standings(seatCount)
    {
    }

    Board board;
    Ledger ledger;
    PerSeat<Standing> standings;
    Seat holder; ///< The seat on turn.
    bool hasRolled = false;

    int money(Seat seat) const { return ledger.scoreArr[seat]; }
    bool isPlaying(Seat seat) const { return standings[seat].status == player_status::PLAYING; }
    int playingCount() const;

    /// The first seat after `seat` that is still playing; there must be one.
    Seat nextPlaying(Seat seat) const;

    bool operator==(const GameState&) const = default;
};

/// The game's part of a snapshot for one viewer; the room adds its own fields.
protocol::ReconnectionDataObject snapshotOf(const GameState& state, const RosterView& view);

} // namespace vendaro::server

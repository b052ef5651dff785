#pragma once

#include "common/resource_manager.h"
#include "saved_games/store/game_record.h"
#include "saved_games/store/records.h"

namespace vendaro {

/// A game as plain rows, in seat order and in board order.
struct GameRows {
    std::vector<VendaroPlayer> players;
    std::vector<VendaroCity> cities;
};

/// What the GAMEMODE column holds for a mode.
std::string modeText(gamemode mode);

GameRows toRows(const GameRecord& game, gamemode mode);

/// A short text that differs, all but certainly, for rows that differ in any value. The same rows
/// give the same text in every run.
std::string digestOf(const GameRows& rows);

/// The game that the rows describe, with each seat's squares in board order. Nothing in them is
/// trusted: unless they make a game that can be played on, this throws a StoreError that says why.
GameRecord fromRows(const GameRows& rows, gamemode mode);

} // namespace vendaro

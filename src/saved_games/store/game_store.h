#pragma once

#include "common/resource_manager.h"
#include "saved_games/store/game_record.h"

namespace vendaro {

class DataService;

/// What becomes of the rows of the other mode.
enum class OtherRows { Keep, Drop };

/// Stores the game as the one of its mode. However that is cut short, the file holds either what it
/// held before or the whole new game. Throws StoreError, also for a game that could not be read
/// back.
void writeGame(DataService& ds, gamemode mode, const GameRecord& game, OtherRows otherRows);

/// The stored game of a mode, checked, and the digest of its rows when `digest` is given. Throws
/// StoreError, and never changes the file.
GameRecord readGame(DataService& ds, gamemode mode, std::string* digest = nullptr);

} // namespace vendaro

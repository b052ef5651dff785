#pragma once

#include "board/game_controller_base.h"

namespace vendaro {

struct GameRecord;

/// Saves the offline game on the screen when the player leaves it, and brings it back.
class SavedGames : public GameControllerBase {
public:
    using GameControllerBase::GameControllerBase;

    /// Stores the game in place of the saved game of its mode, and tells whether that worked. When
    /// it did not, the earlier save is as it was.
    [[nodiscard]] bool saveGameData();

    /// Puts the saved game of the stored mode on the screen. When it is missing or damaged the
    /// result is false, and neither the screen nor the file has changed.
    [[nodiscard]] bool getGameData();

private:
    GameRecord capture() const;
    void restoreSeats(const GameRecord& game);
    void restoreBoard(const GameRecord& game, int boardIndex);
    void setResumedGameLayout(gamemode mode, int playerSize);

    Slot<SavedGames> slot_{engine(), *this};
};

} // namespace vendaro

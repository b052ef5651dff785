#pragma once

#include "board/game_controller_base.h"

namespace vendaro {

struct GameRecord;

/// What became of a save.
enum class SaveOutcome {
    Saved,
    SavedOtherLost,     ///< saved, but the game of the other mode had been lost to damage
    Failed,             ///< the saved games are as they were
    FailedOnDamagedFile ///< the saved games could no longer be read, and are offered no more
};

/// Saves the offline game on the screen when the player leaves it, and brings it back.
class SavedGames : public GameControllerBase {
public:
    using GameControllerBase::GameControllerBase;

    /// Stores the game in place of the saved game of its mode. A damaged file is replaced. A game
    /// of the other mode that the file no longer holds whole is then offered no more.
    [[nodiscard]] SaveOutcome saveGameData();

    /// Whether this game has been saved since it was started or resumed.
    bool hasSaved() const { return hasSaved_; }

    /// Puts the saved game of the stored mode on the screen. When it is missing or damaged the
    /// result is false, neither the screen nor the file has changed, and it is offered no more.
    [[nodiscard]] bool getGameData();

private:
    GameRecord capture() const;
    void restoreSeats(const GameRecord& game);
    void restoreBoard(const GameRecord& game, int boardIndex);
    void setResumedGameLayout(gamemode mode, int playerSize);

    bool hasSaved_ = false;
    Slot<SavedGames> slot_{engine(), *this};
};

} // namespace vendaro

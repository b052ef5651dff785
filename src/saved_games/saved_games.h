#pragma once

#include "platform/controller.h"

namespace vendaro {

/// Saves the offline game on the screen when the player leaves it, and brings it back.
class SavedGames : public Controller {
public:
    explicit SavedGames(Engine& engine) : Controller(engine) {}

    /// Stores the game in place of the saved game of its mode, and tells whether that worked. When
    /// it did not, the earlier save is as it was.
    [[nodiscard]] bool saveGameData();

    /// Puts the saved game of the stored mode on the screen. When it is missing or damaged the
    /// result is false, and neither the screen nor the file has changed.
    [[nodiscard]] bool getGameData();

private:
    Slot<SavedGames> slot_{engine(), *this};
};

} // namespace vendaro

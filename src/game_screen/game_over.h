#pragma once

#include "board/game_controller_base.h"

namespace vendaro {

struct ResultRowView;

/// The panels that end a game on this device, and the ways home from them.
class GameOver : public GameControllerBase {
public:
    explicit GameOver(Engine& engine);

    /// This device's player is out, while others are still in the game.
    void showBankruptPanel();

    /// This device's player is out of an online game by the clock or the server's word, not by a
    /// press: the bankrupt panel shows for a while, and then the game is left for home.
    void showBankruptPanelAndLeave();

    /// Shows the winner above the other seats, and leaves the room of an online game.
    void renderWinnerLayout(Seat winner);

private:
    void endGame();
    void updateSavedGameFlags();
    bool isAgainstComputer() const;
    void fill(ResultRowView& row, Seat seat, const QString& result);
    void BackBtnClicked();
    void continueGameBtnClicked();

    Slot<GameOver> slot_{engine(), *this};
};

} // namespace vendaro

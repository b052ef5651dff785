#pragma once

#include "board/game_controller_base.h"

#include <optional>

namespace vendaro {

/// The die of each seat: its look, its roll, and the replay of another device's roll.
class RollingDice : public GameControllerBase {
public:
    explicit RollingDice(Engine& engine);

    /// Shows the seat's die in its colour, ready to be pressed if `unlocked`.
    void present(Seat seat, bool unlocked);
    void putAway(Seat seat);

    /// Shows the seat's die, locked, with the face it has thrown.
    void showThrown(Seat seat, int value);

    /// Rolls for the seat, tells the server in an online game, and starts the walk.
    void DiceBtnClicked(Seat seat);

    /// Shows a roll that another device has made, and starts the walk.
    void onlineRollDice(int dicevalue, Seat seat);

    /// Whether the seat's die has been thrown and its token is yet to set off.
    bool isRolling(Seat seat) const { return rolling_ == seat; }

private:
    Routine renderDiceAnimation(Seat seat, std::optional<int> givenValue);
    int draw(Seat seat);

    std::optional<Seat> rolling_;
    Slot<RollingDice> slot_{engine(), *this};
};

} // namespace vendaro

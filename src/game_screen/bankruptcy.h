#pragma once

#include "board/game_controller_base.h"

namespace vendaro {

/// Takes a seat out of the game, and decides whether the game goes on.
class Bankruptcy : public GameControllerBase {
public:
    explicit Bankruptcy(Engine& engine);

    /// Declares the seat on turn bankrupt. The turn passes on, or the game ends on this device.
    void bankruptBtnClicked();

    /// Marks the seat bankrupt, sells its squares out and takes its token off the board.
    void takeOutOfPlay(Seat seat);

private:
    void setCitySoldOutOnBankrupt(Seat seat);
    void endForDeclarer();
    void playOn();

    Slot<Bankruptcy> slot_{engine(), *this};
};

} // namespace vendaro

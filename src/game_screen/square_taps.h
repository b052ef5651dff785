#pragma once

#include "board/game_controller_base.h"

namespace vendaro {

/// Leads a tap on a square to the open transaction panel, or to the square's information card.
class SquareTaps : public GameControllerBase {
public:
    explicit SquareTaps(Engine& engine);

private:
    void cityCardBtnClicked(Square square);
};

} // namespace vendaro

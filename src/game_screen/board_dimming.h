#pragma once

#include "board/game_controller_base.h"

namespace vendaro {

/// Quietens the board under a panel. There is no count: the first restore undoes every dimming.
class BoardDimming : public GameControllerBase {
public:
    using GameControllerBase::GameControllerBase;

    /// Darkens the bankrupt marks, and the buildings of every seat but the one on turn.
    void dim();
    void restore();

    void setBankRuptImage_Oppacity();
    void setBankRuptImage_OriginalColor();
    void setHotel_houseOppacityWhenOuterLayerActive();
    void setHotel_houseOriginalColorWhenOuterLayerActive();

    /// Hides every builder and all building dust.
    void disableBuildAnim();

private:
    Slot<BoardDimming> slot_{engine(), *this};
};

} // namespace vendaro

#pragma once

#include "board/game_controller_base.h"

namespace vendaro {

/// The board being played: its 26 square records, built from the language file.
class cityProperties : public GameControllerBase {
public:
    using GameControllerBase::GameControllerBase;

    /// Gives the squares the names and pictures of board `index`, and the colours and prices of
    /// their records. An index that names no board stands for the first.
    void showBoard(int index);

    Board vendaro_city_Array;
    int countryIndex = 0;

private:
    void start() override;
    void InitalizeCityData(int index);

    bool isShown_ = false;
    Slot<cityProperties> slot_{engine(), *this};
};

} // namespace vendaro

#pragma once

#include "board/game_controller_base.h"

namespace vendaro {

struct LevelPanelView;

/// The panels on which a person builds on a city or sells its buildings.
class BuildAndSell : public GameControllerBase {
public:
    explicit BuildAndSell(Engine& engine);

    /// Replaces the outer panel by the city's own, with nothing chosen.
    void buildCitySelected(Square square);
    void sellCitySelected(Square square);

private:
    void open(LevelPanelView& panel, Square square, const char* titleKey);
    void buildToggleValueChanged(int level);
    void sellToggleValueChanged(int levels);
    void buildDoneBtnClicked();
    void sellDoneBtnClicked();
    void finish(double doneReturns);

    Square cityIndex_ = TaxableProperties::START; ///< the city of the open panel
    Slot<BuildAndSell> slot_{engine(), *this};
};

} // namespace vendaro

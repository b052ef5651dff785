#pragma once

#include "home/home_controller_base.h"
#include "home/scroll_snap_rect.h"

namespace vendaro {

namespace protocol {
struct BoardCountry;
}

struct BoardCardView;

/// The five boards with their entry fees, and the choice of one.
class BoardList : public HomeControllerBase {
public:
    explicit BoardList(Engine& engine);

    void open();

    /// Asks the server for the fees and the numbers of players.
    void getBoardCountriesApi();

    /// What follows a choice that the balance does not cover. Set by the rewards.
    std::function<void()> onTooFewCoins = [] {};

private:
    void setDataInCountryBoardSelection(BoardCardView& card, const protocol::BoardCountry& board);
    void showFailure();
    void onSelectCountryBoardCloseBtnClicked();
    void OnBoardSelectionBtnClick();

    ScrollSnapRect carousel_;
    Slot<BoardList> slot_{engine(), *this};
};

} // namespace vendaro

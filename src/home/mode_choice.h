#pragma once

#include "home/home_controller_base.h"

namespace vendaro {

class Toggle;
struct CountPanelView;

/// The road from the four mode buttons, through the resume offer and a count panel, to Play.
class ModeChoice : public HomeControllerBase {
public:
    explicit ModeChoice(Engine& engine);

    /// Opens the count panel that offers two or four seats.
    void onClickOnOnline_PrivateMode();

    /// Where Play leads in the two online modes. Set by the lobby.
    std::function<void()> openOnlineSearch = [] {};
    std::function<void()> openPrivateTable = [] {};

private:
    void storeMode(gamemode mode);
    void onComputerModeBtnClicked();
    void onLocalModeBtnClicked();
    void onOnlineModeBtnClicked();
    void onPrivateModeBtnClicked();
    bool offerResume(std::string_view hasPlayedKey, std::string_view isSavedKey);

    void OnResumeLastGameBtnClicked();
    void OnNewGameBtnClicked();
    void OnGameSelectionPanel_CancelBtnClicked();
    void onClickOnLocal_OfflineMode();

    void wire(CountPanelView& panel);
    void PlayerSelectionToggleValueChanged(const Toggle& playertoggle, int count);
    void setSeatCount(int count);
    void PlaySelectionCloseBtnClicked();
    void PlayGameBtnClicked();
    void startOfflineGame();

    Slot<ModeChoice> slot_{engine(), *this};
};

} // namespace vendaro

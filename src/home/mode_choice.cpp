/*
 * Turns a press on a mode button into stored settings and, in the end, a started game or a call to
 * one of the two online hooks. The mode is stored first, because the later steps read it back:
 * setSeatCount() needs isVirtualPlayer, and Play chooses its branch by the settings. The offline
 * modes may pass through the resume offer, and both count panels share their handlers and one seat
 * count. setSeatCount() keeps the record, the settings and the toggles of both panels in step.
 */
#include "home/mode_choice.h"

#include "home/advertising.h"
#include "home/board_list.h"
#include "home/home_view.h"
#include "home/initial_scene_ui_manager.h"
#include "home/load_scene_manager.h"

namespace vendaro {
namespace {

using namespace ResourceManager;

Toggle& toggleOf(CountPanelView& panel, int seatCount)
{
    const std::array toggles = {&panel.twoPlayer, &panel.threePlayer, &panel.fourPlayer};
    // The smallest seat count maps to index 0; at() throws for a count outside the panel's range
    // instead of reading past the array.
    return *toggles.at(seatCount - minSeats);
}

} // namespace

ModeChoice::ModeChoice(Engine& engine) : HomeControllerBase(engine)
{
    HomeView& view = home();
    view.menu.ComputerMode.onClick([this] { onComputerModeBtnClicked(); });
    view.menu.MultiPlayerOfflineMode.onClick([this] { onLocalModeBtnClicked(); });
    view.menu.MultiPlayerOnlineMode.onClick([this] { onOnlineModeBtnClicked(); });
    view.menu.PrivateTableMode.onClick([this] { onPrivateModeBtnClicked(); });

    view.GameSelectionPanel.resumeButton.onClick([this] { OnResumeLastGameBtnClicked(); });
    view.GameSelectionPanel.newGameButton.onClick([this] { OnNewGameBtnClicked(); });
    view.GameSelectionPanel.cancelButton.onClick(
        [this] { OnGameSelectionPanel_CancelBtnClicked(); });

    wire(view.PlayerSelectionPanel);
    wire(view.Online_PlayerSelectionPanel);
    // The toggle is hidden but stays wired and is still set by setSeatCount(), which treats both
    // panels alike.
    view.Online_PlayerSelectionPanel.threePlayer.hide();
}

void ModeChoice::wire(CountPanelView& panel)
{
    panel.playButton.onClick([this] { PlayGameBtnClicked(); });
    panel.closeButton.onClick([this] { PlaySelectionCloseBtnClicked(); });
    for (int count = minSeats; count <= maxSeats; ++count) {
        Toggle& toggle = toggleOf(panel, count);
        toggle.onValueChanged(
            [this, &toggle, count] { PlayerSelectionToggleValueChanged(toggle, count); });
    }
}

void ModeChoice::PlayerSelectionToggleValueChanged(const Toggle& playertoggle, int count)
{
    // Only a press can make a toggle disagree with the count; one stays on whatever happens.
    if (playertoggle.isOn() != (record().player_Count == count)) {
        // Pressing the toggle that is already on turns it off, which disagrees with the count too,
        // so setSeatCount() switches it on again.
        playClick();
        setSeatCount(count);
    }
}

void ModeChoice::storeMode(gamemode mode)
{
    // Each flag is written on every change of mode, so exactly one of the four is 1 and none
    // survives from the mode before.
    settings().setInt(PLAY_COMPUTER_GAME, mode == gamemode::VS_COMPUTER_MODE);
    settings().setInt(PLAY_LOCAL_GAME, mode == gamemode::LOCAL_MODE);
    settings().setInt(PLAY_ONLINE_GAME, mode == gamemode::ONLINE_MODE);
    settings().setInt(PLAY_PRIVATE_GAME, mode == gamemode::PRIVATE_MODE);
    settings().setInt(GAME_MODE, static_cast<int>(mode));
    record().isVirtualPlayer = mode == gamemode::VS_COMPUTER_MODE;
}

void ModeChoice::onComputerModeBtnClicked()
{
    playClick();
    storeMode(gamemode::VS_COMPUTER_MODE);
    if (!offerResume(isVirtualGameFirstLoad, ISCOMPUTERGAMESAVED))
        instance<BoardList>().open();
}

void ModeChoice::onLocalModeBtnClicked()
{
    instance<Advertising>().showButtonInterstitial(AdSlot::LocalBtn);
    playClick();
    storeMode(gamemode::LOCAL_MODE);
    if (!offerResume(isLocalGameFirstLoad, ISLOCALGAMESAVED))
        onClickOnLocal_OfflineMode();
}

void ModeChoice::onOnlineModeBtnClicked()
{
    playClick();
    // The check comes before storeMode(), so a press without a network leaves the stored mode as
    // it was.
    if (!instance<InitialScene_UiManagerScript>().requireNetwork())
        return;
    storeMode(gamemode::ONLINE_MODE);
    instance<BoardList>().open();
}

void ModeChoice::onPrivateModeBtnClicked()
{
    if (!instance<InitialScene_UiManagerScript>().requireNetwork())
        return;
    instance<Advertising>().showButtonInterstitial(AdSlot::PlayWithFriendBtn);
    storeMode(gamemode::PRIVATE_MODE);
    // A code left from an earlier private table must not carry over into this choice.
    record().privateRoomCode.clear();
    instance<BoardList>().open();
}

bool ModeChoice::offerResume(std::string_view hasPlayedKey, std::string_view isSavedKey)
{
    // Both keys must be nonzero. startOfflineGame() sets the first to 1 and the second to 0, so a
    // game that was started but not saved since is not offered.
    const bool hasSave = settings().getInt(hasPlayedKey) != 0 && settings().getInt(isSavedKey) != 0;
    if (hasSave)
        openPanel(home().GameSelectionPanel);
    return hasSave;
}

void ModeChoice::OnResumeLastGameBtnClicked()
{
    settings().setInt(ISGAMELOADED, 0);
    settings().setInt(GAME_SELECTION_TYPE, static_cast<int>(GameSelectionType::RESUME_GAME));
    instance<LoadSceneManager>().LoadScene();
}

void ModeChoice::OnNewGameBtnClicked()
{
    settings().setInt(GAME_SELECTION_TYPE, static_cast<int>(GameSelectionType::NEW_GAME));
    home().GameSelectionPanel.hide();
    onClickOnLocal_OfflineMode();
}

void ModeChoice::OnGameSelectionPanel_CancelBtnClicked()
{
    closePanel(home().GameSelectionPanel);
}

void ModeChoice::onClickOnLocal_OfflineMode()
{
    // A count below the minimum, such as 0, is raised to it, so that one toggle is on when the
    // panel opens.
    setSeatCount(std::max(record().player_Count, minSeats));
    openPanel(home().PlayerSelectionPanel);
}

void ModeChoice::onClickOnOnline_PrivateMode()
{
    record().isGameScene = false;
    setSeatCount(record().player_Count == maxSeats ? maxSeats : minSeats); // it has no three
    openPanel(home().Online_PlayerSelectionPanel);
}

void ModeChoice::setSeatCount(int count)
{
    // The count must be stored before the toggles change, since their handlers compare against it.
    // On a change from 2 to 4, the toggle for two goes off while the count is already 4, so its
    // handler finds no disagreement and does not call back in here.
    record().player_Count = count;
    // One seat is the player's own: four seats against the computer make three virtual players,
    // and the other modes have none.
    record().virtualPlayerCount = record().isVirtualPlayer ? count - 1 : 0;
    settings().setInt(SELECTED_PLAYER_COUNT, count);
    for (CountPanelView* panel :
         {&home().PlayerSelectionPanel, &home().Online_PlayerSelectionPanel})
        for (int other = minSeats; other <= maxSeats; ++other)
            toggleOf(*panel, other).setIsOn(other == count);
}

void ModeChoice::PlaySelectionCloseBtnClicked()
{
    playClick();
    // Leaving the count panel drops the virtual player mark; the next press on a mode button sets
    // it anew through storeMode().
    record().isVirtualPlayer = false;
    // Both panels share this handler, so it takes down whichever of them is open.
    home().PlayerSelectionPanel.hide();
    closePanel(home().Online_PlayerSelectionPanel);
}

void ModeChoice::PlayGameBtnClicked()
{
    playClick();
    if (isOffline()) {
        startOfflineGame();
        return;
    }
    closePanel(home().Online_PlayerSelectionPanel);
    if (!instance<InitialScene_UiManagerScript>().requireNetwork())
        return;
    if (settings().isSet(PLAY_ONLINE_GAME))
        openOnlineSearch();
    else
        openPrivateTable();
}

void ModeChoice::startOfflineGame()
{
    // From here on the mode's earlier save is no longer offered.
    const bool isLocal = gamemode(settings().getInt(GAME_MODE)) == gamemode::LOCAL_MODE;
    // Only the keys of the current mode change, so a saved game of the other offline mode can
    // still be resumed.
    settings().setInt(isLocal ? isLocalGameFirstLoad : isVirtualGameFirstLoad, 1);
    settings().setInt(isLocal ? ISLOCALGAMESAVED : ISCOMPUTERGAMESAVED, 0);
    settings().setInt(GAME_SELECTION_TYPE, static_cast<int>(GameSelectionType::NEW_GAME));
    settings().setInt(ISGAMESAVED, 0);
    instance<LoadSceneManager>().LoadScene();
}

} // namespace vendaro

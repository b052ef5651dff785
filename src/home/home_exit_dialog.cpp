/*
 * Runs the exit question, whose Yes has two meanings. Opening it hides the registered panels and
 * the daily bonus. Yes then quits the application, or, if the home controller reports a search,
 * leaves that search through the lobby's hook and returns to the home screen. No closes the dialog
 * and lets a running search go on.
 */
#include "home/home_exit_dialog.h"

#include "home/advertising.h"
#include "home/daily_bonus_widget.h"
#include "home/home_view.h"
#include "home/initial_scene_ui_manager.h"
#include "home/profile.h"

namespace vendaro {

using namespace ResourceManager;

HomeExitDialog::HomeExitDialog(Engine& engine) : HomeControllerBase(engine)
{
    HomeView& view = home();
    view.ExitPanel.yesButton.onClick([this] { onExit_YesBtnClicked(); });
    view.ExitPanel.noButton.onClick([this] { onExit_NoBtnClicked(); });
    panels_ = {&view.settingPanel,
               &view.HelpPanel,
               &view.LanguageSelectionPanel,
               &view.EditUserProfilePanel,
               &view.EditUserProfileImagePanel,
               &view.PlayerSelectionPanel,
               &view.Online_PlayerSelectionPanel};
}

void HomeExitDialog::onExitBtnclicked()
{
    QuestionView& dialog = home().ExitPanel;
    // A second press of the back key ends here, before another banner is requested.
    if (dialog.shown())
        return;
    instance<Advertising>().RequestBannerAdForPopup();
    playClick();
    // These are hidden directly: closePanel could enable the daily bonus again, which is about to
    // be hidden.
    for (Panel* panel : panels_)
        panel->hide();
    // The keyboard adjusters see this flag, lower their fields and clear it at the end of the
    // frame.
    record().isPanelReset = true;
    dailyBonus().disableAndHide();
    dialog.message.setText(text("initialScene_exit_msg"));
    dialog.show();
}

void HomeExitDialog::onExit_YesBtnClicked()
{
    Advertising& adverts = instance<Advertising>();
    // At zero, the next start of the home screen asks for the application's version again, if
    // there is a network.
    settings().setInt(ISGAMEUPDATEAPICALLED, 0);
    adverts.DestroyCenterBannerAd();
    if (!instance<InitialScene_UiManagerScript>().isSearching()) {
        engine().quit();
        return;
    }

    record().isGameScene = true;
    adverts.DestroyBannerAd();
    leaveSearch();
    closePanel(home().ExitPanel);
    dailyBonus().showWindow();
    settings().setInt(PLAY_ONLINE_GAME, 0);
    settings().setInt(PLAY_PRIVATE_GAME, 0);
    adverts.ShowInterstitialAd(AdSlot::Exit);
    instance<Profile>().getScoreApi();
}

void HomeExitDialog::onExit_NoBtnClicked()
{
    closePanel(home().ExitPanel);
    instance<Advertising>().DestroyCenterBannerAd();
    if (instance<InitialScene_UiManagerScript>().isSearching()) {
        stayInSearch();
        instance<Advertising>().RequestBanner();
    }
}

} // namespace vendaro

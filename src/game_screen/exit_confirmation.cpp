#include "game_screen/exit_confirmation.h"

#include "game_screen/board_dimming.h"
#include "game_screen/game_view.h"
#include "game_screen/messages.h"
#include "game_screen/ui_manager.h"
#include "home/advertising.h"

namespace vendaro {
namespace {

/// Speaks of an earlier save only when one was read back whole.
const char* failureMessage(SaveOutcome outcome)
{
    switch (outcome) {
    case SaveOutcome::FailedEarlierKept: return "save_failed_lbl";
    case SaveOutcome::FailedOnDamagedFile: return "save_failed_damaged_lbl";
    default: return "save_failed_alone_lbl";
    }
}

} // namespace

ExitConfirmation::ExitConfirmation(Engine& engine) : GameControllerBase(engine)
{
    screen().backButton.onClick([this] { onExitBtnclicked(); });
    screen().ExitPanel.setCover(screen().ExitPanel.waiting);
    screen().ExitPanel.yesButton.onClick([this] { onExit_YesBtnClicked(); });
    screen().ExitPanel.noButton.onClick([this] { onExit_NoBtnClicked(); });
}

void ExitConfirmation::update()
{
    const uiManager& ui = instance<uiManager>();
    if (!engine().backKeyDown() || !ui.hasGame() || ui.isGameOver())
        return;
    instance<Advertising>().DestroyBannerAd();
    instance<Advertising>().RequestBannerAdForPopup();
    onExitBtnclicked();
}

void ExitConfirmation::onExitBtnclicked()
{
    playClick();
    if (instance<uiManager>().isChatOpen())
        record().isPanelReset = true;
    instance<BoardDimming>().dim();
    instance<BoardDimming>().disableBuildAnim();
    screen().SmokeParticle.hide();

    const char* question = "exit_msg";
    if (isOnline())
        question = "initialScene_exit_msg";
    else if (hasSaveFailed_)
        // Unsaved, the game is lost only when no save of an ended turn of it is kept.
        question =
            instance<SavedGames>().isOfferedAgain() ? "exit_unsaved_kept_msg" : "exit_unsaved_msg";
    screen().ExitPanel.message.setText(text(question));
    screen().ExitPanel.show();
}

void ExitConfirmation::dismiss()
{
    if (screen().ExitPanel.shown())
        onExit_NoBtnClicked();
}

void ExitConfirmation::onExit_NoBtnClicked()
{
    screen().ExitPanel.hide();
    instance<BoardDimming>().restore();
    instance<Advertising>().RequestBanner();
    instance<Advertising>().DestroyCenterBannerAd();
}

void ExitConfirmation::onExit_YesBtnClicked()
{
    if (isOffline()) {
        leaveOfflineGame();
        return;
    }
    screen().ExitPanel.waiting.show();
    instance<uiManager>().quitRoom();
    instance<Advertising>().ShowInterstitialAd(AdSlot::Exit);
    instance<uiManager>().goToHomeScene();
}

void ExitConfirmation::onApplicationQuit()
{
    const uiManager& ui = instance<uiManager>();
    if (isOffline() && ui.hasGame() && !ui.isGameOver()) {
        saveForLater();
        instance<SavedGames>().stopSavingTurns();
    }
}

SaveOutcome ExitConfirmation::saveForLater()
{
    const SaveOutcome outcome = instance<SavedGames>().saveGameData();
    if (outcome == SaveOutcome::Saved || outcome == SaveOutcome::SavedOtherLost) {
        settings().setInt(ResourceManager::ISGAMESAVED, 1);
        settings().flush();
    }
    return outcome;
}

void ExitConfirmation::leaveOfflineGame()
{
    // The first failure keeps the player in the game. After it, Yes leaves whether saved or not.
    const SaveOutcome outcome = saveForLater();
    if (outcome == SaveOutcome::SavedOtherLost) {
        // The player is told before leaving that the other Resume offer has gone.
        instance<SavedGames>().stopSavingTurns();
        screen().ExitPanel.hide();
        instance<Messages>().displayErrorMsgtoUSer(text("saved_other_lost_lbl"), true);
        return;
    }
    if (outcome != SaveOutcome::Saved && !std::exchange(hasSaveFailed_, true)) {
        onExit_NoBtnClicked();
        instance<Messages>().displayErrorMsgtoUSer(text(failureMessage(outcome)), false);
        return;
    }
    instance<SavedGames>().stopSavingTurns();
    screen().ExitPanel.waiting.show();
    instance<uiManager>().goToHomeScene();
}

} // namespace vendaro

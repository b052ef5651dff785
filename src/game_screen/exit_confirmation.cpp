#include "game_screen/exit_confirmation.h"

#include "game_screen/board_dimming.h"
#include "game_screen/game_view.h"
#include "game_screen/messages.h"
#include "game_screen/ui_manager.h"
#include "home/advertising.h"

namespace vendaro {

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
    isLeaveWarned_ = isOffline() && instance<SavedGames>().isFailing();
    isCalledLost_ = false;
    if (isOnline())
        question = "initialScene_exit_msg";
    else if (isLeaveWarned_)
        question = unsavedQuestion();
    screen().ExitPanel.message.setText(text(question));
    screen().ExitPanel.show();
}

const char* ExitConfirmation::unsavedQuestion()
{
    // Left unsaved, the game goes on from its last save that the file still holds, if any.
    const SavedGames& saves = instance<SavedGames>();
    if (!saves.isOfferedAgain()) {
        isCalledLost_ = true;
        return "exit_unsaved_msg";
    }
    return saves.isLastTurnKept() ? "exit_unsaved_kept_msg" : "exit_unsaved_earlier_msg";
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
    // A failure that the question did not warn of keeps the player in the game, to be told. After
    // a warning, Yes leaves whether saved or not.
    const SaveOutcome outcome = saveForLater();
    if (outcome == SaveOutcome::SavedOtherLost) {
        // The player is told before leaving that the other Resume offer has gone.
        instance<SavedGames>().stopSavingTurns();
        screen().ExitPanel.hide();
        instance<Messages>().displayErrorMsgtoUSer(text("saved_other_lost_lbl"), true);
        return;
    }
    if (isFailure(outcome) && !isLeaveWarned_) {
        onExit_NoBtnClicked();
        instance<Messages>().displayErrorMsgtoUSer(text(failureText(outcome)), false);
        return;
    }
    // What the player was told is lost is not offered again, nor is what no longer reads back.
    if (isFailure(outcome) && (isCalledLost_ || !instance<SavedGames>().isOfferedAgain()))
        instance<SavedGames>().giveUp();
    instance<SavedGames>().stopSavingTurns();
    screen().ExitPanel.waiting.show();
    instance<uiManager>().goToHomeScene();
}

} // namespace vendaro

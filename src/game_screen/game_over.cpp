/*
 * Ends a game on this device and leads back to the home scene. Both endings, a bankrupt player and
 * a declared winner, pass through endGame(), which voids pending steps, timers and the banner
 * before a result panel shows. The outcome is kept in the stored settings: ISGAMEOVER marks the
 * end, and an offline game also has its saved-game and first-load flags rewritten. The panel
 * buttons, or the timer that follows the bankrupt panel, then go home.
 */
#include "game_screen/game_over.h"

#include "board/board_view.h"
#include "board/game_conroller.h"
#include "board/online_turns.h"
#include "game_screen/board_dimming.h"
#include "game_screen/exit_confirmation.h"
#include "game_screen/game_view.h"
#include "game_screen/ui_manager.h"
#include "home/advertising.h"
#include "home/player_text.h"
#include "saved_games/saved_games.h"

namespace vendaro {

using namespace ResourceManager;

GameOver::GameOver(Engine& engine) : GameControllerBase(engine)
{
    screen().bankruptPanel.backButton.onClick([this] { BackBtnClicked(); });
    screen().winnerPanel.backButton.onClick([this] { BackBtnClicked(); });
    screen().winnerPanel.continueButton.onClick([this] { continueGameBtnClicked(); });
}

void GameOver::showBankruptPanel()
{
    endGame();
    screen().bankruptPanel.show();
}

void GameOver::showBankruptPanelAndLeave()
{
    constexpr double bankruptPanelTime = 5.5;
    showBankruptPanel();
    after(bankruptPanelTime, [this] {
        // The winner panel that may have taken its place has its own way home.
        if (screen().bankruptPanel.shown()) {
            screen().bankruptPanel.hide();
            instance<uiManager>().goToHomeScene();
        }
    });
}

void GameOver::renderWinnerLayout(Seat winner)
{
    uiManager& ui = instance<uiManager>();
    WinnerView& panel = screen().winnerPanel;
    endGame();
    instance<Advertising>().DestroyCenterBannerAd();
    ui.quitRoom();

    // Counts losers only, so the winner leaves no gap: with seats 0 to 3 and seat 2 winning, seats
    // 0, 1 and 3 fill loser rows 0, 1 and 2. Rows that are not filled stay hidden.
    int row = 0;
    for (Seat seat : ui._playerArr.seats()) {
        // Each seat but the winner becomes BANKRUPT, whatever its balance.
        ui._playerArr[seat].status =
            seat == winner ? player_status::PLAYING : player_status::BANKRUPT;
        if (seat == winner)
            fill(panel.winner, seat, text("winner_result_lbl"));
        else
            fill(panel.losers[row++], seat, text("looser_result_lbl"));
    }
    playSound(Sound::Winner);
    // May still be up if this device's player went out earlier. Hiding it also makes the timer of
    // showBankruptPanelAndLeave() do nothing when it fires.
    screen().bankruptPanel.hide();
    screen().reconnectionPanel.hide();
    panel.show();
}

void GameOver::endGame()
{
    // A finished game cannot be saved, and nothing more happens in it.
    instance<ExitConfirmation>().dismiss();
    instance<GameConroller>().voidPendingSteps();
    instance<GameConroller>().setAllLayoutsInvisible();
    instance<OnlineTurns>().resetTimers();
    instance<BoardDimming>().setBankRuptImage_Oppacity();
    instance<Advertising>().DestroyBannerAd();
    settings().setInt(ISGAMEOVER, 1);
    if (isOffline())
        updateSavedGameFlags();
}

void GameOver::updateSavedGameFlags()
{
    // A new game has a save of its own only if the program was ended while it went on.
    if (GameSelectionType(settings().getInt(GAME_SELECTION_TYPE)) ==
            GameSelectionType::RESUME_GAME ||
        instance<SavedGames>().hasSaved())
        settings().setInt(isAgainstComputer() ? ISCOMPUTERGAMESAVED : ISLOCALGAMESAVED, 0);
    // Set after every finished offline game, while the saved flag above is cleared only if this
    // game was resumed or has a save. Both touch just the mode that was played, so the flags of
    // the other mode stay as they are.
    settings().setInt(isAgainstComputer() ? isVirtualGameFirstLoad : isLocalGameFirstLoad, 1);
}

bool GameOver::isAgainstComputer() const
{
    return gamemode(settings().getInt(GAME_MODE)) == gamemode::VS_COMPUTER_MODE;
}

void GameOver::fill(ResultRowView& row, Seat seat, const QString& result)
{
    row.picture.setSprite(boardView().seats[seat].picture.sprite());
    row.name.setText(nameOf(seat));
    row.result.setText(result);
    row.money.setText(FormatNumber(balance(seat)));
    row.show();
}

void GameOver::BackBtnClicked()
{
    settings().setInt(ISGAMEOVER, 1);
    if (isOnline())
        instance<Advertising>().ShowInterstitialAd(AdSlot::Exit);
    instance<uiManager>().goToHomeScene();
    if (isOffline())
        settings().setInt(isAgainstComputer() ? PLAY_COMPUTER_GAME : PLAY_LOCAL_GAME, 0);
}

void GameOver::continueGameBtnClicked()
{
    // Unlike Back, this stores the choice of a new game and leaves PLAY_COMPUTER_GAME and
    // PLAY_LOCAL_GAME as they are.
    settings().setInt(GAME_SELECTION_TYPE, static_cast<int>(GameSelectionType::NEW_GAME));
    instance<uiManager>().goToHomeScene();
}

} // namespace vendaro

/*
 * Owns the parts of the game screen, starts the game and leaves it. `start` deals with the adverts
 * and then takes either the offline path, which sets up new seats or restores a saved game, or the
 * online path, which seats the members of the room. Between start and exit, small queries tell
 * what covers the board and what a seat has left. `goToHomeScene` leaves by way of `quitRoom`,
 * then loads the home scene.
 */
#include "game_screen/ui_manager.h"

#include "board/game_conroller.h"
#include "game_screen/auction.h"
#include "game_screen/bankruptcy.h"
#include "game_screen/board_dimming.h"
#include "game_screen/buy_cards.h"
#include "game_screen/done_step.h"
#include "game_screen/exit_confirmation.h"
#include "game_screen/game_over.h"
#include "game_screen/game_view.h"
#include "game_screen/landing.h"
#include "game_screen/messages.h"
#include "game_screen/money_animation.h"
#include "game_screen/offline_auction.h"
#include "game_screen/online_auction.h"
#include "game_screen/owner_markers.h"
#include "game_screen/purchase.h"
#include "game_screen/seat_setup.h"
#include "game_screen/square_taps.h"
#include "game_screen/tax_squares.h"
#include "home/advertising.h"
#include "online/online_game_playe_script.h"
#include "platform/device.h"
#include "saved_games/saved_games.h"

namespace vendaro {

using namespace ResourceManager;

// Members are built from top to bottom and destroyed in reverse. `engine` has to stay first, since
// the others take it in their initialisers, and a constructor can rely only on the parts above its
// own.
struct uiManager::Parts {
    Engine& engine;
    SeatSetup seatSetup{engine};
    Messages messages{engine};
    BoardDimming dimming{engine};
    OnlineAuction onlineAuction{engine};
    ExitConfirmation exit{engine};
    Auction auction{engine};
    OfflineAuction offlineAuction{engine};
    OwnerMarkers markers{engine};
    MoneyAnimation money{engine};
    BuyCards cards{engine};
    SquareTaps taps{engine};
    Landing landing{engine};
    Purchase purchase{engine};
    TaxSquares taxes{engine};
    DoneStep done{engine};
    Bankruptcy bankruptcy{engine};
    GameOver gameOver{engine};
};

uiManager::uiManager(Engine& engine) : GameControllerBase(engine), parts_(new Parts{engine}) {}

// Defaulted here because `Parts` is a complete type only in this source.
uiManager::~uiManager() = default;

void uiManager::start()
{
    showAdverts();
    settings().setInt(ISGAMEUPDATEAPICALLED, 1);
    device().keepScreenOn();
    if (isOffline())
        startOfflineGame();
    else
        startOnlineGame();
}

void uiManager::showAdverts()
{
    Advertising& adverts = instance<Advertising>();
    if (settings().isSet(PLAY_LOCAL_GAME))
        adverts.ShowInterstitialAd(AdSlot::BoardLoadLocalMode);
    else if (settings().isSet(PLAY_COMPUTER_GAME))
        adverts.ShowInterstitialAd(AdSlot::BoardLoadComputerMode);

    // The old banner goes before a new one is requested. Without a network, the present banners
    // are left alone.
    if (device().isNetworkReachable()) {
        adverts.DestroyBannerAd();
        adverts.RequestBanner();
        adverts.DestroyCenterBannerAd();
    }
}

void uiManager::startOfflineGame()
{
    count(TUTORIAL_COUNT_OFFLINE);
    const bool isAgainstComputer =
        gamemode(settings().getInt(GAME_MODE)) == gamemode::VS_COMPUTER_MODE;
    // Resuming needs both the player's choice and a save for the chosen mode. If either is
    // missing, a new game starts.
    isResumed_ = GameSelectionType(settings().getInt(GAME_SELECTION_TYPE)) ==
                     GameSelectionType::RESUME_GAME &&
                 settings().isSet(isAgainstComputer ? ISCOMPUTERGAMESAVED : ISLOCALGAMESAVED);

    // `getGameData` does the restoring inside the condition, so `seatOnTurn` is asked only after
    // it has succeeded.
    if (!isResumed_)
        parts_->seatSetup.InitializeGameSettings();
    else if (!instance<SavedGames>().getGameData())
        parts_->messages.displayErrorMsgtoUSer(text("restore_failed_lbl"), true);
    else if (isComputer(seatOnTurn()))
        vibrate();
}

void uiManager::startOnlineGame()
{
    count(TUTORIAL_COUNT);
    parts_->seatSetup.setOnlinePlayerLayouts();
    if (!record().isSyncDataAfterSearchingScreen)
        return;

    // The game began while this device was away, and a snapshot is on its way.
    settings().setInt(GAMESTARTED, 1);
    if (record().isreconnect) {
        screen().reconnectionPanel.strip.hide();
        screen().reconnectionPanel.show();
    }
}

void uiManager::count(std::string_view key)
{
    settings().setInt(key, settings().getInt(key) + 1);
}

int uiManager::settledScore(Seat seat) const
{
    // Gives the same result before and after a computer's delayed payment: 500 less 200 pending,
    // then 300 less 0.
    return balance(seat) - parts_->purchase.pendingDebit(seat);
}

bool uiManager::isGameOver() const
{
    return screen().bankruptPanel.shown() || screen().winnerPanel.shown();
}

bool uiManager::isCovered() const
{
    return screen().ExitPanel.shown() || screen().reconnectionPanel.shown() ||
           screen().InternetLoadingPanel.shown() || isChatOpen();
}

void uiManager::quitRoom()
{
    // `std::exchange` sets the flag and returns its old value, so repeated calls send the message
    // only once. Offline, the flag is not touched.
    if (isOnline() && !std::exchange(isGameQuit, true))
        OnlineGamePlayeScript(engine()).DisconnectPlayerOnExit(false);
}

void uiManager::goToHomeScene()
{
    Advertising& adverts = instance<Advertising>();
    adverts.DestroyBannerAd();
    adverts.DestroyCenterBannerAd();
    // The room is left before the scene changes, while this screen still exists.
    quitRoom();
    if (isOffline())
        adverts.ShowInterstitialAd(AdSlot::Exit);
    engine().loadScene(SceneId::InitialScene);
}

} // namespace vendaro

/*
 * Tells the server when a running online game is paused or loses its network, and when it comes
 * back. A pause of the application and a loss of the network take the same path, which stores the
 * status and informs the server. Two flags carry the state from one check to the next: one that a
 * reconnection is owed, the other that the present loss has been reported.
 */
#include "online/game_connectivity.h"

#include "board/online_turns.h"
#include "game_screen/board_dimming.h"
#include "game_screen/game_view.h"
#include "game_screen/ui_manager.h"
#include "online/online_game_playe_script.h"
#include "online/socket_io_vendaro_board.h"

namespace vendaro {
namespace {

constexpr double backOnlineTime = 2;

} // namespace

GameConnectivity::GameConnectivity(Engine& engine, GameView& screen)
    : InternetConnectivity(engine, screen.reconnectionPanel.strip), screen_(screen)
{
}

void GameConnectivity::start()
{
    storeStatus(AppBg_FgStatus::NEWLAUNCH);
    // Without the base class's start no check is ever scheduled, which is what keeps the watcher
    // idle in an offline game.
    if (!isOnline())
        return;
    InternetConnectivity::start();
    // The home screen's watcher has gone, and with it the memory of a loss during the countdown.
    if (instance<SocketIO_VendaroBoard>().isInterrupted())
        onDisconnected(false);
}

void GameConnectivity::onReachable()
{
    if (isInternet)
        callOnApp_BGFB(false);

    if (!screen_.reconnectionPanel.shown() || record().isSyncDataAfterSearchingScreen)
        return;
    // A reachable network is not enough for the green strip: after a dropped connection it stays
    // red until the flag is cleared.
    paintStrip(!record().isDisconnectedDuetoPing);
    // The strip is looked at again when the time is up, since a new loss within the two seconds
    // paints it red and it must then stay visible.
    if (stripSaysBack())
        after(backOnlineTime, [this] {
            if (stripSaysBack())
                screen_.reconnectionPanel.strip.hide();
        });
}

void GameConnectivity::onUnreachable()
{
    isInternet = true;
    // The check repeats every second, so a loss of ten seconds comes here about ten times; only
    // the first goes on.
    if (std::exchange(isCalledInternetOff, true))
        return;
    paintStrip(false);
    showOverlay();
    callOnApp_BGFB(true);
}

void GameConnectivity::showOverlay()
{
    screen_.SmokeParticle.hide();
    instance<BoardDimming>().disableBuildAnim();
    screen_.reconnectionPanel.show();
}

void GameConnectivity::callOnApp_BGFB(bool isPaused)
{
    if (!isOnline() || !settings().isSet(ResourceManager::GAMESTARTED))
        return;
    if (isPaused) {
        record().appIsInBackground = true;
        storeStatus(AppBg_FgStatus::IN_BACKGROUND);
        instance<OnlineTurns>().resetTimers();
        OnlineGamePlayeScript(engine()).appInBg();
        return;
    }

    // Cleared before anything else, so that the next loss is reported anew.
    isInternet = false;
    isCalledInternetOff = false;
    // A finished game has nothing to rejoin, so the player goes home and the server is not told of
    // a return.
    if (instance<uiManager>().isGameOver()) {
        instance<uiManager>().goToHomeScene();
        return;
    }
    storeStatus(AppBg_FgStatus::IN_FOREGROUND);
    OnlineGamePlayeScript(engine()).appInFg();
    if (record().isreconnect && !screen_.reconnectionPanel.shown()) {
        screen_.reconnectionPanel.strip.hide();
        showOverlay();
    }
}

} // namespace vendaro

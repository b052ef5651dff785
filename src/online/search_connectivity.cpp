/*
 * Closes the search's connection when the app is paused or the network goes, and brings it back
 * afterwards. Both causes meet in callOnApp_BGFB_OnSearchPanel, which acts only for an online
 * game. A network loss also sets isInitialSceneInternetOff, and onReachable uses that flag to take
 * the same resume path as the end of a pause.
 */
#include "online/search_connectivity.h"

#include "home/daily_bonus_widget.h"
#include "online/lobby_view.h"
#include "online/online_game_playe_script.h"

namespace vendaro {

SearchConnectivity::SearchConnectivity(Engine& engine, LobbyView& view)
    : InternetConnectivity(engine, view.InternetLoadingPanel.strip), view_(view)
{
}

void SearchConnectivity::onApplicationPause(bool paused)
{
    if (view_.searchPanel.shown())
        callOnApp_BGFB_OnSearchPanel(paused);
}

void SearchConnectivity::onReachable()
{
    if (isInitialSceneInternetOff)
        onApplicationPause(false);

    if (!view_.InternetLoadingPanel.shown())
        return;
    instance<DailyBonusWidget>().EnableDailybonusProp();
    paintStrip(!record().isDisconnectedDuetoPing);
    after(0, [this] {
        if (stripSaysBack())
            view_.InternetLoadingPanel.hide();
    });
}

void SearchConnectivity::onUnreachable()
{
    // The first report of a loss shows the overlay and sets the flag, so a repeated one stops
    // here.
    if (view_.InternetLoadingPanel.shown() || !view_.searchPanel.shown() ||
        isInitialSceneInternetOff)
        return;
    paintStrip(false);
    showOverlay();
    callOnApp_BGFB_OnSearchPanel(true);
    isInitialSceneInternetOff = true;
}

void SearchConnectivity::showOverlay()
{
    instance<DailyBonusWidget>().DisableDailybonusProp();
    view_.InternetLoadingPanel.show();
}

void SearchConnectivity::callOnApp_BGFB_OnSearchPanel(bool isPaused)
{
    if (!isOnline())
        return;
    record().appIsInBackground = true;
    if (isPaused) {
        OnlineGamePlayeScript(engine()).DisconnectPlayerOnExit(true);
        return;
    }
    isInitialSceneInternetOff = false;
    storeStatus(AppBg_FgStatus::IN_FOREGROUND);
    OnlineGamePlayeScript(engine()).appInFg();
    // After a network loss the overlay is up already and keeps its strip; after a mere pause it is
    // shown without one.
    if (SearchOverlayView& overlay = view_.InternetLoadingPanel; !overlay.shown()) {
        overlay.strip.hide();
        overlay.show();
    }
}

} // namespace vendaro

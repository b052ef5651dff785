#pragma once

#include "online/internet_connectivity.h"

namespace vendaro {

struct LobbyView;

/// Keeps a search alive: its connection is closed for a pause or a loss of the network, and opened
/// again afterwards.
class SearchConnectivity : public InternetConnectivity {
public:
    SearchConnectivity(Engine& engine, LobbyView& view);

    /// Does nothing unless a search is showing.
    void onApplicationPause(bool paused) override;

    /// The search has stopped for lack of a connection, and is to be resumed.
    bool isInitialSceneInternetOff = false;

private:
    void onReachable() override;
    void onUnreachable() override;
    void showOverlay() override;
    void oweReconnection() override { isInitialSceneInternetOff = true; }

    void callOnApp_BGFB_OnSearchPanel(bool isPaused);

    LobbyView& view_;
    Slot<SearchConnectivity> slot_{engine(), *this};
};

} // namespace vendaro

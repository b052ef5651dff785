#pragma once

#include "online/internet_connectivity.h"

namespace vendaro {

struct GameView;

/// Keeps an online game alive across a pause or a lost connection. It covers the game until the
/// snapshot of the rejoin lifts the cover. In an offline game it does nothing.
class GameConnectivity : public InternetConnectivity {
public:
    GameConnectivity(Engine& engine, GameView& screen);

private:
    void start() override;
    void onApplicationPause(bool paused) override { callOnApp_BGFB(paused); }
    void onReachable() override;
    void onUnreachable() override;
    void showOverlay() override;
    void oweReconnection() override { isInternet = true; }

    void callOnApp_BGFB(bool isPaused);

    GameView& screen_;
    bool isInternet = false;          ///< a reconnection is due once the network is reachable
    bool isCalledInternetOff = false; ///< the present loss of the network has been dealt with
};

} // namespace vendaro

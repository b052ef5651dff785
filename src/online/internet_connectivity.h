#pragma once

#include "platform/controller.h"

namespace vendaro {

class Label;

/// The connectivity watcher. Once a second it looks at the network, tells the player how it
/// stands, and brings a connection that was lost back. Each screen has its own form of it.
class InternetConnectivity : public Controller {
public:
    /// The connection has ended. One that was not asked to is opened again as soon as the network
    /// is reachable. The player sees nothing of an end that belongs to a pause.
    void onDisconnected(bool wasAsked);

protected:
    /// `strip` is the line of the screen's reconnection overlay.
    InternetConnectivity(Engine& engine, Label& strip) : Controller(engine), strip_(strip) {}

    /// The stored "appstatus".
    enum class AppBg_FgStatus { NEWLAUNCH, IN_FOREGROUND, IN_BACKGROUND };
    void storeStatus(AppBg_FgStatus status);

    /// Writes "Back Online" on green, or "No Internet Connection!!" on red.
    void paintStrip(bool isBack);
    bool stripSaysBack() const;

    void start() override;

private:
    virtual void onReachable() = 0;
    virtual void onUnreachable() = 0;
    virtual void showOverlay() = 0;
    virtual void oweReconnection() = 0;

    void checkInternetconnection();

    Label& strip_;
    Slot<InternetConnectivity> slot_{engine(), *this};
};

} // namespace vendaro

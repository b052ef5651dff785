/*
 * Runs the periodic network check and leaves the reaction to the derived screens. A timer that
 * renews itself calls either the reachable or the unreachable hook, while a dropped connection
 * comes in separately and uses the other two hooks.
 */
#include "online/internet_connectivity.h"

#include "engine/widgets.h"
#include "platform/device.h"

namespace vendaro {
namespace {

constexpr double checkInterval = 1;
constexpr QColor lostRed(255, 0, 0);
constexpr QColor backGreen(0, 255, 0);

} // namespace

void InternetConnectivity::start()
{
    after(checkInterval, [this] { checkInternetconnection(); });
}

void InternetConnectivity::checkInternetconnection()
{
    // Renewed before the hook runs, so the checks go on whichever way the hook returns.
    after(checkInterval, [this] { checkInternetconnection(); });
    if (device().isNetworkReachable())
        onReachable();
    else
        onUnreachable();
}

void InternetConnectivity::onDisconnected(bool wasAsked)
{
    // Noted before the test for a pause, so a connection dropped in the background is still owed a
    // reconnection.
    if (!wasAsked)
        oweReconnection();
    if (record().appIsInBackground)
        return;
    record().isDisconnectedDuetoPing = true;
    paintStrip(false);
    showOverlay();
}

void InternetConnectivity::storeStatus(AppBg_FgStatus status)
{
    settings().setInt("appstatus", static_cast<int>(status));
}

void InternetConnectivity::paintStrip(bool isBack)
{
    strip_.setTint(isBack ? backGreen : lostRed);
    strip_.setText(isBack ? "Back Online" : "No Internet Connection!!");
    if (!isBack)
        strip_.show();
}

bool InternetConnectivity::stripSaysBack() const
{
    // The tint is the only record of what the strip says, so the two colours must differ.
    return strip_.tint() == backGreen;
}

} // namespace vendaro

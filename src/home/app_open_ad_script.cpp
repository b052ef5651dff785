/*
 * Logs a regained focus in an offline game, unless an interstitial is flagged as shown.
 */
#include "home/app_open_ad_script.h"

#include "home/advert_log.h"

namespace vendaro {

void AppOpenAdScript::onApplicationFocus(bool focused)
{
    if (focused && isOffline() && !isAdsShow) {
        qCDebug(advertLog, "pause 2");
        qCDebug(advertLog, "pause failed");
    }
}

} // namespace vendaro

#pragma once

#include "platform/controller.h"

namespace vendaro {

/// Tells a return to an offline game from the end of an interstitial, which also gives the focus
/// back. It is the place for an app-open advert; the game offers none.
class AppOpenAdScript : public Controller {
public:
    using Controller::Controller;

    void IsAdShown(bool shown) { isAdsShow = shown; }
    void HandleOnFailedAndCloseEventCall() { isAdsShow = false; }

    bool isAdsShow = false;

private:
    void onApplicationFocus(bool focused) override;
};

} // namespace vendaro

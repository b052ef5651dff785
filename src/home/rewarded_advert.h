#pragma once

#include "platform/ad_network.h"
#include "platform/controller.h"

namespace vendaro {

class Widget;
struct WatchAdvertView;

/// The advert that pays coins, and the panel that offers it to a player who is short of a fee.
class RewardedAdvert : public Controller {
public:
    /// `goOnWithoutCoins` runs when the player asks for an advert and none is ready.
    RewardedAdvert(Engine& engine, WatchAdvertView& panel, Widget& unavailableText,
                   std::function<void()> goOnWithoutCoins);

    /// Greys the daily-bonus widget and shows the panel.
    void showPanel();

private:
    void start() override;
    void CreateAndLoadRewardedAd();
    void ShowRewardedAd();
    void onViewAdCloseBtnclicked();

    WatchAdvertView& ViewRewardAd_CollectCoinPanel;
    Widget& Ad_unavailableText;
    std::function<void()> goOnWithoutCoins_;
    std::unique_ptr<Advert> rewardedAd;
    Slot<RewardedAdvert> slot_{engine(), *this};
};

} // namespace vendaro

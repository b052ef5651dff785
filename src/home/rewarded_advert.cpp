/*
 * Loads a rewarded advert ahead of time, shows it when the player accepts the offer on the panel,
 * and has the earned coins credited. Closing an advert loads the next. If the advert is not ready
 * when asked for, the player goes on without coins while a new one loads.
 */
#include "home/rewarded_advert.h"

#include "home/advert_log.h"
#include "home/advertising.h"
#include "home/app_open_ad_script.h"
#include "home/coin_rewards.h"
#include "home/daily_bonus_widget.h"
#include "home/extras_view.h"
#include "home/wallet.h"
#include "platform/device.h"

namespace vendaro {
namespace {

constexpr double unavailableTextSeconds = 2.5;

} // namespace

RewardedAdvert::RewardedAdvert(Engine& engine, WatchAdvertView& panel, Widget& unavailableText,
                               std::function<void()> goOnWithoutCoins)
    : Controller(engine), ViewRewardAd_CollectCoinPanel(panel), Ad_unavailableText(unavailableText),
      goOnWithoutCoins_(std::move(goOnWithoutCoins))
{
    panel.watchButton.onClick([this] { ShowRewardedAd(); });
    panel.close.onClick([this] { onViewAdCloseBtnclicked(); });
}

void RewardedAdvert::start()
{
    if (device().isNetworkReachable())
        CreateAndLoadRewardedAd();
}

void RewardedAdvert::showPanel()
{
    instance<DailyBonusWidget>().DisableDailybonusProp();
    ViewRewardAd_CollectCoinPanel.show();
}

void RewardedAdvert::CreateAndLoadRewardedAd()
{
    qCDebug(advertLog, "================ CreateAndLoadRewardedAd ==============");
    const auto failedToShow = [this](const QString& error) {
        instance<AppOpenAdScript>().HandleOnFailedAndCloseEventCall();
        qCDebug(advertLog) << "The rewarded advert failed to show:" << error;
    };
    // The advert may outlast the home screen, and its reward still counts then. One advert pays
    // once, however often the network reports its reward.
    const auto rewardEarned = [&engine = engine(), isPaid = std::make_shared<bool>()](int amount) {
        // The exchange returns the old value, so the first report passes and later ones stop here.
        // The flag is shared because copies of the callback must see the same one; each load makes
        // a new flag.
        if (std::exchange(*isPaid, true))
            return;
        // Without a home screen there is no CoinRewards, and the coins are credited directly. This
        // is why the callback holds the engine and not this controller.
        if (CoinRewards* rewards = engine.find<CoinRewards>())
            rewards->HandleUserEarnedReward(amount);
        else
            creditEarnedCoins(engine, amount);
    };
    const auto closed = [this] {
        instance<AppOpenAdScript>().HandleOnFailedAndCloseEventCall();
        qCDebug(advertLog, "The rewarded advert was closed");
        CreateAndLoadRewardedAd();
    };
    // The two guarded callbacks use this controller and must not run once it has gone. The reward
    // callback is left unguarded on purpose, so that it still pays then.
    const AdEvents events{
        .loaded = [] { qCDebug(advertLog, "The rewarded advert has loaded"); },
        .opening = [] { qCDebug(advertLog, "The rewarded advert was opened"); },
        .failedToShow = guarded(failedToShow),
        .rewardEarned = rewardEarned,
        .closed = guarded(closed),
    };
    rewardedAd = instance<Advertising>().loadAdvert(AdFormat::Rewarded, "adUnitRewarded", events);
}

void RewardedAdvert::ShowRewardedAd()
{
    if (!rewardedAd) {
        qCDebug(advertLog, "reward ad is null");
        return;
    }
    ViewRewardAd_CollectCoinPanel.hide();
    // showPanel() greyed the daily bonus, so it is enabled again before the advert covers the
    // screen.
    if (rewardedAd->isLoaded()) {
        instance<DailyBonusWidget>().EnableDailybonusProp();
        rewardedAd->show();
        return;
    }
    // The text shows for 2.5 seconds while the player already moves on. The daily bonus stays
    // disabled here, and the advert that was not ready is replaced by a new request.
    Ad_unavailableText.show();
    after(unavailableTextSeconds, [this] { Ad_unavailableText.hide(); });
    instance<DailyBonusWidget>().DisableDailybonusProp();
    goOnWithoutCoins_();
    CreateAndLoadRewardedAd();
}

// Declining only restores the daily bonus and hides the panel; goOnWithoutCoins_ is not run.
void RewardedAdvert::onViewAdCloseBtnclicked()
{
    instance<DailyBonusWidget>().EnableDailybonusProp();
    ViewRewardAd_CollectCoinPanel.hide();
}

} // namespace vendaro

/*
 * Keeps one interstitial for each slot and two banners, and refills them as they are used.
 * Interstitials and banners alike come from loadAdvert, which chooses the advert unit and starts
 * the loading. Showing an interstitial raises a flag in AppOpenAdScript, and its failure or close
 * handler lowers it, so a regained focus can be told from a return to the game. Closing one also
 * loads the slot that its row in slotRules names.
 */
#include "home/advertising.h"

#include "home/advert_log.h"
#include "home/app_open_ad_script.h"
#include "platform/config.h"
#include "platform/device.h"

namespace vendaro {

Q_LOGGING_CATEGORY(advertLog, "vendaro.adverts", QtInfoMsg)

namespace {

// Rows are found by slot number, so a new slot needs its row at the same position. Missing rows at
// the end still compile and leave a null unitSetting.
struct SlotRule {
    const char* unitSetting;
    AdSlot reloadedOnClose; ///< a button reloads its own slot when it is pressed
};

/// In the order of AdSlot.
constexpr std::array<SlotRule, Advertising::slotCount> slotRules{{
    {"adUnitLanguageCancel", AdSlot::LanguageCancel},
    {"adUnitProfileSave", AdSlot::ProfileSave},
    {"adUnitWinnerCancel", AdSlot::WinnerCancel},
    {"adUnitHelpCancel", AdSlot::HelpCancel},
    {"adUnitSettingsCancel", AdSlot::SettingsCancel},
    {"adUnitBoardLoadComputerMode", AdSlot::BoardLoadComputerMode},
    {"adUnitBoardLoadLocalMode", AdSlot::BoardLoadLocalMode},
    {"adUnitExit", AdSlot::Exit},
    {"adUnitLanguageBtn", AdSlot::ProfileSave},
    {"adUnitProfileBtn", AdSlot::ProfileSave},
    {"adUnitPlayOnlineBtn", AdSlot::ProfileSave},
    {"adUnitPlayWithFriendBtn", AdSlot::ProfileSave},
    {"adUnitComputerBtn", AdSlot::ProfileSave},
    {"adUnitLocalBtn", AdSlot::ProfileSave},
    {"adUnitLeaderboardBtn", AdSlot::ProfileSave},
    {"adUnitHelpBtn", AdSlot::ProfileSave},
    {"adUnitSettingBtn", AdSlot::ProfileSave},
}};

// Works as an index because the enumerators count from 0 without gaps: HelpCancel gives 3, and
// SettingBtn, the last of the 17 slots, gives 16.
constexpr std::size_t indexOf(AdSlot slot)
{
    return static_cast<std::size_t>(slot);
}

// Every format but interstitial and rewarded falls to the banner unit, so both banners share one
// test unit.
const char* testUnitSetting(AdFormat format)
{
    if (format == AdFormat::Interstitial)
        return "adTestUnitInterstitial";
    return format == AdFormat::Rewarded ? "adTestUnitRewarded" : "adTestUnitBanner";
}

AdRequest CreateAdRequest()
{
    return {.keyword = "game", .extraKey = "color_bg", .extraValue = "9B30FF"};
}

AdEvents bannerEvents()
{
    return {
        .loaded = [] { qCDebug(advertLog, "A banner has loaded"); },
        .failedToLoad = [](const QString& error) { qCDebug(advertLog) << "No banner:" << error; },
        .opening = [] { qCDebug(advertLog, "A banner was opened"); },
        .closed = [] { qCDebug(advertLog, "A banner was closed"); },
    };
}

} // namespace

void Advertising::startHomeVisit()
{
    // If the network is down, the slots stay null, and a later ShowInterstitialAd requests them
    // all once it is back.
    interstitials_ = {};
    if (!isReleaseMode)
        qCDebug(advertLog, "testing ad");
    if (device().isNetworkReachable()) {
        RequestInterstitial();
        // Only an advert that is loaded by now appears; the loaded handler merely logs, so one
        // that arrives later waits for the next call.
        ShowInterstitialAd(AdSlot::HelpCancel);
    }
}

void Advertising::RequestInterstitial()
{
    instance<AppOpenAdScript>().IsAdShown(false);
    for (std::size_t index = 0; index < slotCount; ++index)
        load(static_cast<AdSlot>(index), static_cast<AdSlot>(index));
}

void Advertising::ShowInterstitialAd(AdSlot slot)
{
    Advert* advert = interstitials_[indexOf(slot)].get();
    if (advert && advert->isLoaded()) {
        // Raised before show(), so that a focus change caused by the advert already finds the flag
        // set.
        instance<AppOpenAdScript>().IsAdShown(true);
        advert->show();
    } else if (advert) {
        qCDebug(advertLog, "Interstitial is not ready yet");
    } else if (device().isNetworkReachable()) {
        RequestInterstitial();
    } else {
        qCDebug(advertLog, "internet not working so cannot request intestitial ad");
    }
}

void Advertising::showButtonInterstitial(AdSlot slot)
{
    if (!device().isNetworkReachable())
        return;
    ShowInterstitialAd(slot);
    // The LanguageBtn slot is refilled from LanguageCancel's unit: the advert goes into slot 8,
    // row 0 names its unit, and row 8 still decides that ProfileSave is loaded on close.
    load(slot, slot == AdSlot::LanguageBtn ? AdSlot::LanguageCancel : slot);
}

void Advertising::RequestBanner()
{
    if (!device().isNetworkReachable()) {
        qCDebug(advertLog, "internet is not working while requesting bannerAd");
        return;
    }
    // Releases the old banner first; assignment alone would create the new one while the old still
    // existed.
    bannerView.reset();
    bannerView =
        loadAdvert(AdFormat::BottomBanner, "adUnitBanner", bannerEvents(), CreateAdRequest());
}

void Advertising::DestroyBannerAd()
{
    if (bannerView)
        qCDebug(advertLog, "destroy the banner");
    bannerView.reset();
}

void Advertising::RequestBannerAdForPopup()
{
    if (!device().isNetworkReachable())
        qCDebug(advertLog, "internet is not working while requesting BannerAdForPopup");
    else if (centerBannerView)
        centerBannerView->show();
    else
        centerBannerView =
            loadAdvert(AdFormat::CentreRectangle, "adUnitCenterBanner", bannerEvents());
}

void Advertising::DestroyCenterBannerAd()
{
    if (centerBannerView)
        centerBannerView->hide();
}

// The handlers are handed over before load() starts, so no event can come too early for them. In
// test mode unitSetting is ignored. The caller owns the advert.
std::unique_ptr<Advert> Advertising::loadAdvert(AdFormat format, const QString& unitSetting,
                                                AdEvents events, const AdRequest& request) const
{
    const QString unit = config().text(isReleaseMode ? unitSetting : testUnitSetting(format));
    auto advert = instance<AdNetwork>().create(format, unit, std::move(events));
    advert->load(request);
    return advert;
}

void Advertising::load(AdSlot slot, AdSlot unitOwner)
{
    const auto failedToLoad = [this](const QString& error) {
        instance<AppOpenAdScript>().HandleOnFailedAndCloseEventCall();
        qCDebug(advertLog).nospace()
            << "HandleInterstitialFailedToLoad event received with message: " << error;
    };
    const auto closed = [this, reloaded = slotRules[indexOf(slot)].reloadedOnClose] {
        instance<AppOpenAdScript>().HandleOnFailedAndCloseEventCall();
        qCDebug(advertLog, "HandleInterstitialClosed event received");
        load(reloaded, reloaded);
    };
    const AdEvents events{
        .loaded = [] { qCDebug(advertLog, "HandleInterstitialLoaded event received"); },
        .failedToLoad = failedToLoad,
        .opening = [] { qCDebug(advertLog, "HandleInterstitialOpened event received"); },
        .closed = closed,
    };

    std::unique_ptr<Advert>& advert = interstitials_[indexOf(slot)];
    advert.reset();
    advert = loadAdvert(AdFormat::Interstitial, slotRules[indexOf(unitOwner)].unitSetting, events,
                        CreateAdRequest());
}

} // namespace vendaro

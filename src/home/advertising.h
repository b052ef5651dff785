#pragma once

#include "platform/ad_network.h"
#include "platform/controller.h"

#include <array>

namespace vendaro {

/// The places that have an interstitial of their own.
enum class AdSlot {
    LanguageCancel,
    ProfileSave,
    WinnerCancel,
    HelpCancel,
    SettingsCancel,
    BoardLoadComputerMode,
    BoardLoadLocalMode,
    Exit,
    LanguageBtn,
    ProfileBtn,
    PlayOnlineBtn,
    PlayWithFriendBtn,
    ComputerBtn,
    LocalBtn,
    LeaderboardBtn,
    HelpBtn,
    SettingBtn,
};

/// The interstitials and the two banners of every screen. It lasts for the whole run.
class Advertising : public Controller {
public:
    static constexpr std::size_t slotCount = static_cast<std::size_t>(AdSlot::SettingBtn) + 1;

    using Controller::Controller;

    /// Forgets the adverts of the last home visit and, if the network is reachable, loads new ones.
    void startHomeVisit();

    /// Loads every slot afresh.
    void RequestInterstitial();

    /// Shows the slot's advert if it has loaded. An empty slot requests all of them instead.
    void ShowInterstitialAd(AdSlot slot);

    /// What a home button does: while the network is reachable, shows its advert and loads the
    /// next.
    void showButtonInterstitial(AdSlot slot);

    /// Replaces the bottom banner, if the network is reachable.
    void RequestBanner();
    void DestroyBannerAd();

    /// Shows the centre banner, if the network is reachable.
    void RequestBannerAdForPopup();

    /// Only hides the centre banner, which is kept for the next dialog.
    void DestroyCenterBannerAd();

    /// Starts loading an advert for the release unit stored under `unitSetting`, or for the test
    /// unit of its format.
    [[nodiscard]] std::unique_ptr<Advert> loadAdvert(AdFormat format, const QString& unitSetting,
                                                     AdEvents events = {},
                                                     const AdRequest& request = {}) const;

    /// Whether the release units are used, and not the advert network's test units.
    bool isReleaseMode = true;

private:
    void load(AdSlot slot, AdSlot unitOwner);

    std::array<std::unique_ptr<Advert>, slotCount> interstitials_;
    std::unique_ptr<Advert> bannerView;
    std::unique_ptr<Advert> centerBannerView;
};

} // namespace vendaro

#pragma once

namespace vendaro {

enum class AdSlot { BoardLoadLocalMode, BoardLoadComputerMode, Exit };

class Advertising {
public:
    void ShowInterstitialAd(AdSlot) {}
    void RequestBanner() {}
    void DestroyBannerAd() {}
    void RequestBannerAdForPopup() {}
    void DestroyCenterBannerAd() {}
};

} // namespace vendaro

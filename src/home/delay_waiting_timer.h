#pragma once

namespace vendaro {

class DelayWaitingTimer {
public:
    void showDelayInterstitialAD() {}
    void RequestDelayInterstitialAD() {}
};

} // namespace vendaro

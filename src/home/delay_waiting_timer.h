#pragma once

#include "platform/ad_network.h"
#include "platform/controller.h"

namespace vendaro {

struct IdleView;

/// Asks whether the player is still there when an offline game is left untouched, owns the
/// interstitial that follows, and starts the back-end. It lasts for the whole run.
class DelayWaitingTimer : public Controller {
public:
    DelayWaitingTimer(Engine& engine, IdleView& view);

    /// Shows the idle interstitial if it has loaded, and otherwise requests a new one.
    void showDelayInterstitialAD();
    void RequestDelayInterstitialAD();

    /// The seconds of real time without a touch after which the panel shows.
    double idleTime = 50;

private:
    void start() override;
    void update() override;
    void startBackend();
    void readIdleTime();
    void GameIdle();
    bool mayAsk() const;
    void settle();
    void withdraw();
    void ContinuePlayingBtnClk();

    IdleView& view_;
    std::unique_ptr<Advert> interstitial;
    double realTime_ = 0;
    double LastTime = 0; ///< the real time of the last touch
    double shownAt_ = 0; ///< the real time at which the panel last opened
    double nextReadTime_ = 0;
    bool isReading_ = false;
    bool isShowIdleAd = false; ///< the panel or its advert is showing
};

} // namespace vendaro

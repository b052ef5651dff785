#include "home/delay_waiting_timer.h"

#include "common/resource_manager.h"
#include "engine/stage.h"
#include "home/advert_log.h"
#include "home/advertising.h"
#include "home/idle_view.h"
#include "platform/backend.h"
#include "platform/config.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace vendaro {
namespace {

Q_LOGGING_CATEGORY(backendLog, "vendaro.backend", QtInfoMsg)

constexpr double secondsBetweenReads = 1;
// How long the panel lets touches through to the game after it opens: its fade-in and a little
// more, so that a tap already on its way is never taken for an answer.
constexpr double settlingTime = 0.5;

} // namespace

DelayWaitingTimer::DelayWaitingTimer(Engine& engine, IdleView& view)
    : Controller(engine), view_(view)
{
    view_.continueButton.onClick([this] { ContinuePlayingBtnClk(); });
}

void DelayWaitingTimer::start()
{
    RequestDelayInterstitialAD();
    startBackend();
}

void DelayWaitingTimer::update()
{
    realTime_ += engine().unscaledDeltaTime();
    // A touch counts before the clock is read, so that the panel never opens under a finger that
    // is already on its way to what lies beneath.
    if (engine().touched())
        LastTime = realTime_;
    if (view_.shown() && !view_.blocking() && realTime_ - shownAt_ >= settlingTime)
        settle();
    // While the panel is still coming in, the tap went to the game, which is an answer too.
    if (view_.shown() && (!mayAsk() || (!view_.blocking() && engine().touched())))
        withdraw();
    else if (realTime_ - LastTime > idleTime && !isShowIdleAd)
        GameIdle();

    if (realTime_ >= nextReadTime_ && !isReading_) {
        nextReadTime_ = realTime_ + secondsBetweenReads;
        if (device().isNetworkReachable())
            readIdleTime();
    }
}

void DelayWaitingTimer::startBackend()
{
    Backend& backend = instance<Backend>();
    backend.setDatabaseUrl(config().text("remoteDatabaseUrl"));
    backend.checkDependencies(guarded([&backend](bool available) {
        if (!available)
            return;
        backend.enableAnalytics();
        backend.subscribeToPushToken([](const QString& /*token*/) {});
        backend.subscribeToPushMessages([](const QString& sender) {
            qCDebug(backendLog).nospace() << "Received a new message from: " << sender;
        });
    }));
}

void DelayWaitingTimer::readIdleTime()
{
    const auto onAnswer = [this](const Backend::Snapshot& snapshot) {
        isReading_ = false;
        if (!snapshot)
            qCDebug(backendLog, "Crashed...!!");
        else if (const double delayTime = snapshot->value(u"DelayTime").toDouble(); delayTime > 0)
            idleTime = delayTime;
    };
    isReading_ = true;
    instance<Backend>().readOnce(QStringLiteral("VersionManagement"), guarded(onAnswer));
}

void DelayWaitingTimer::GameIdle()
{
    if (!mayAsk())
        return;
    view_.setBlocking(false);
    view_.show();
    shownAt_ = realTime_;
    isShowIdleAd = true;
}

void DelayWaitingTimer::settle()
{
    view_.setBlocking(true);
}

bool DelayWaitingTimer::mayAsk() const
{
    // Only over the board of an offline game that goes on: a panel that waits for an answer, the
    // exit confirmation above all, keeps its taps, and a finished game waits for nobody.
    return engine().isActiveScene(SceneId::GameScene) && isOffline() &&
           settings().getInt(ResourceManager::ISGAMEOVER) == 0 &&
           !engine().stage().showsModalBesides(view_);
}

void DelayWaitingTimer::withdraw()
{
    // Nobody has answered, so the panel comes back once the board is bare again.
    view_.hide();
    isShowIdleAd = false;
}

void DelayWaitingTimer::ContinuePlayingBtnClk()
{
    view_.hide();
    LastTime = realTime_;
    engine().timeScale = 1;
    if (device().isNetworkReachable()) {
        showDelayInterstitialAD();
        RequestDelayInterstitialAD();
    } else {
        isShowIdleAd = false;
    }
}

void DelayWaitingTimer::showDelayInterstitialAD()
{
    qCDebug(advertLog, "close ad Called");
    if (interstitial && interstitial->isLoaded()) {
        interstitial->show();
    } else {
        isShowIdleAd = false;
        RequestDelayInterstitialAD();
    }
}

void DelayWaitingTimer::RequestDelayInterstitialAD()
{
    const auto watchAgain = [this](const auto&... /*error*/) { isShowIdleAd = false; };
    interstitial = instance<Advertising>().loadAdvert(
        AdFormat::Interstitial, "adUnitSplash", {.failedToShow = watchAgain, .closed = watchAgain});
}

} // namespace vendaro

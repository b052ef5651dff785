/*
 * Runs the daily bonus from countdown to claim. update() moves the streak's clock and rewrites the
 * countdown until a day falls due, then refresh() brings the day cells, the chest and readyToClaim
 * in line with the streak. A press of the button goes through grab(), which claims only with a
 * network and a day available. claim() stores and credits first, then plays texts and coins on
 * delays and ends in refresh(), after which the countdown runs again.
 */
#include "home/daily_bonus_window.h"

#include "home/collecting_effect_controller.h"
#include "home/daily_bonus_view.h"
#include "home/daily_bonus_widget.h"
#include "home/item_displayer.h"
#include "home/wallet.h"
#include "platform/config.h"
#include "platform/device.h"

namespace vendaro {
namespace {

using ResourceManager::DAILYREWARD_SCORE;

constexpr double messageSeconds = 2.5;
constexpr int coinCount = 10;

/// Seconds after a claim.
namespace ClaimAt {
constexpr double labelHides = 1;
constexpr double coinsPop = 1.5;
// 1.5 + 10 * 0.2 + 2.1 = 5.6 seconds, which leaves the last coin, popped at 3.3, time to land.
constexpr double counterShows =
    coinsPop + coinCount * CollectingEffectController::_emissionRate + 2.1;
} // namespace ClaimAt

QString clockText(std::chrono::milliseconds time)
{
    // Parts of a second are dropped and hours do not wrap: 30 hours, possible after the clock was
    // set back, reads 30:00:00.
    const std::chrono::hh_mm_ss parts(time);
    return QString::asprintf("%02d:%02d:%02d", int(parts.hours().count()),
                             int(parts.minutes().count()), int(parts.seconds().count()));
}

/// The chests grow richer towards the end of the streak.
QString chestOfDay(int day)
{
    constexpr int chestCount = 3;
    // Whole-number division: days 1 to 3 give chest 1, days 4 to 6 chest 2 and day 7 chest 3.
    return QString("Sprites/chest_%1")
        .arg(1 + (day - 1) * (chestCount - 1) / (DailyStreak::length - 1));
}

} // namespace

DailyBonusWindow::DailyBonusWindow(Engine& engine, DailyBonusView& view,
                                   CollectingEffectController& coins, Widget& noInternetPanel)
    : Controller(engine), view_(view), coineffector(coins), noInternetPanel_(noInternetPanel),
      streak_(settings(), device().now())
{
    // refresh() indexes a cell for every day of the streak, so the list is filled up beforehand.
    while (view_.days.size() < DailyStreak::length)
        view_.days.append();
    view_.getDailyBonusBtn.onClick([this] { grab(); });

    StreakDebugView& debug = view_.panelDebug;
    debug.setShown(config().flag("dailyBonusDebug"));
    debug.buttonAdvanceDay.onClick([this] { skipHours(24); });
    debug.buttonAdvanceHour.onClick([this] { skipHours(1); });
    debug.buttonReloadScene.onClick([&engine] { engine.loadScene(SceneId::InitialScene); });
}

void DailyBonusWindow::start()
{
    refresh();
}

void DailyBonusWindow::update()
{
    // Comes before the return below, since the clock must run on while a reward waits: the streak
    // can still lapse.
    streak_.advance(engine().unscaledDeltaTime());
    if (readyToClaim)
        return;

    const std::chrono::milliseconds remaining = streak_.timeToNextReward();
    if (remaining.count() <= 0)
        return refresh();
    const QString countdown = clockText(remaining);
    view_.dailyBonusTimerText.setText(countdown);
    view_.dailyBonusDisplayText.setText(text("bonus_next_msg") + countdown + ' ');
}

void DailyBonusWindow::onApplicationPause(bool /*paused*/)
{
    streak_.check();
}

void DailyBonusWindow::refresh()
{
    streak_.check();
    for (int day = 1; day <= DailyStreak::length; ++day) {
        view_.days[day - 1].setClaimed(day <= streak_.lastReward());
        view_.days[day - 1].setAvailable(day == streak_.availableReward());
    }

    readyToClaim = streak_.availableReward() > 0;
    // After a claim the chest stays that of the day just claimed; the 1 keeps the day valid when
    // both are 0.
    view_.imageReward.setSprite(
        chestOfDay(std::max({streak_.availableReward(), streak_.lastReward(), 1})));
    view_.imageReward.setAnimation("Animation/Nudge");
    view_.imageReward.setAnimating(readyToClaim);
    if (readyToClaim) {
        view_.dailyBonusDisplayText.setText(text("bonus_ready_msg"));
        view_.dailyBonusTimerText.setText(text("GrabRewardlabel"));
        flashMessage();
    }
}

void DailyBonusWindow::grab()
{
    if (!device().isNetworkReachable()) {
        instance<DailyBonusWidget>().DisableDailybonusProp();
        noInternetPanel_.show();
    } else if (streak_.availableReward() == 0) {
        flashMessage();
    } else {
        claim();
    }
}

void DailyBonusWindow::claim()
{
    // The claim and its coins are saved together; all that follows is only the show.
    streak_.claim();
    instance<ItemDisplayer>().showBalanceAfter(ClaimAt::counterShows);
    creditEarnedCoins(engine(), DAILYREWARD_SCORE);

    view_.dailyBonusDisplayText.hide();
    view_.textReward.setText(QString("$%1!").arg(DAILYREWARD_SCORE));
    view_.textReward.show();
    after(ClaimAt::labelHides, [this] { view_.textReward.hide(); });
    after(ClaimAt::coinsPop, [this] { coineffector.CollectItem(coinCount); });
    // Clears readyToClaim, so that update() takes the timer text over again.
    refresh();
}

void DailyBonusWindow::flashMessage()
{
    // The widget hides this text when it locks the button, so the text must not come back while
    // the lock is on.
    if (!view_.getDailyBonusBtn.interactable())
        return;
    view_.dailyBonusDisplayText.show();
    after(messageSeconds, [this] { view_.dailyBonusDisplayText.hide(); });
}

void DailyBonusWindow::skipHours(int hours)
{
    streak_.addDebugHours(hours);
    refresh();
}

} // namespace vendaro

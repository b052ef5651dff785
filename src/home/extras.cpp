/*
 * Builds the controllers of the home screen's extras in one hidden struct and links them. There
 * are two sources of coins: one at the chest for the daily bonus, and one mid-screen for the
 * rewards. Greying the daily bonus hides the coins of both.
 */
#include "home/extras.h"

#include "home/coin_rewards.h"
#include "home/collecting_effect_controller.h"
#include "home/daily_bonus_widget.h"
#include "home/daily_bonus_window.h"
#include "home/extras_view.h"
#include "home/facebook_script.h"
#include "home/item_displayer.h"
#include "home/partner_quiz.h"
#include "home/rating_prompt.h"
#include "home/rewarded_advert.h"
#include "home/share_manager.h"
#include "home/spining_manager.h"

namespace vendaro {
namespace {

using enum CollectingAnimation::EXPANSION_MODE;

constexpr QPointF chestPosition{88, 1040};
constexpr QPointF middleOfScreen{360, 640};

} // namespace

// Members are built in the order of their declaration and destroyed in reverse. The coin sources
// must stay above rewards and bonus, which take them by reference, and counter and bonusWidget
// above bonus, which looks them up with instance().
struct Extras::Controllers {
    Controllers(Engine& engine, ExtrasView& view, const ExtrasHost& host)
        : counter(engine, host.CoindisplayerText),
          bonusCoins(engine, view.bonusCoins, chestPosition, UPWARD),
          rewardCoins(engine, view.rewardCoins, middleOfScreen, EXPLOSION),
          bonusWidget(engine, view.dailyBonus), rewards(engine, rewardCoins),
          rewardedAdvert(engine, view.ViewRewardAd_CollectCoinPanel, view.Ad_unavailableText,
                         host.onClickOnOnline_PrivateMode),
          quiz(engine, view.quizButton, host.InternetConnectivityPanel), wheel(engine, view.wheel),
          rating(engine, view.rating), visits(engine),
          bonus(engine, view.dailyBonus, bonusCoins, host.InternetConnectivityPanel),
          sharing(engine, host.settingPanel), signIn(engine, view.socialAccount, host)
    {
        view.wheelButton.onClick([this] { wheel.open(); });
        // The captured pointer stays valid because the struct lives behind a unique_ptr and is not
        // moved.
        bonusWidget.onDisabled = [this] {
            bonusCoins.hideCoins();
            rewardCoins.hideCoins();
        };
    }

    ItemDisplayer counter;
    CollectingEffectController bonusCoins;
    CollectingEffectController rewardCoins;
    DailyBonusWidget bonusWidget;
    CoinRewards rewards;
    RewardedAdvert rewardedAdvert;
    PartnerQuiz quiz;
    SpiningManager wheel;
    RatingPrompt rating;
    RatingGameManager visits;
    DailyBonusWindow bonus;
    Sharemanager sharing;
    FacebookScript signIn;
};

Extras::Extras(Engine& engine, ExtrasView& view, const ExtrasHost& host)
    : controllers_(std::make_unique<Controllers>(engine, view, host))
{
}

// Defined here, where Controllers is complete, as the unique_ptr needs that to delete it.
Extras::~Extras() = default;

} // namespace vendaro

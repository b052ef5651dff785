/*
 * Lays out the extras in two groups: parts that sit on the home screen itself, and dialogs,
 * prompts and messages on layers of their own. Both coin lists start empty, and the coin
 * controllers append images as they need them.
 */
#pragma once

#include "home/daily_bonus_view.h"
#include "home/rating_view.h"
#include "home/sign_in_view.h"
#include "home/wheel_view.h"

namespace vendaro {

// The offer to watch an advert; Extras hands it to RewardedAdvert.
struct WatchAdvertView : Panel {
    Q_OBJECT
    WIDGET(Button, watchButton)
    WIDGET(Button, close)
    using Panel::Panel;
};

/// What the Extras show on the home screen.
struct ExtrasView : Panel {
    Q_OBJECT
    WIDGET(DailyBonusView, dailyBonus)
    WIDGET(Button, wheelButton)
    WIDGET(Button, quizButton)
    WIDGET(SocialAccountView, socialAccount)

    WIDGET(WheelView, wheel, modal(Layer::Dialog))
    WIDGET(WatchAdvertView, ViewRewardAd_CollectCoinPanel, modal(Layer::Dialog))
    WIDGET(RatingView, rating, modal(Layer::Prompt))
    WIDGET(Panel, Ad_unavailableText, onLayer(Layer::Message, hidden))
    WIDGETS(Image, bonusCoins, 0, hidden)
    WIDGETS(Image, rewardCoins, 0, hidden)
    using Panel::Panel;
};

} // namespace vendaro

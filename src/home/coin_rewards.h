#pragma once

#include "platform/controller.h"

namespace vendaro {

class CollectingEffectController;

/// Credits the rewards of adverts and of the partner quiz, and shows their coins.
class CoinRewards : public Controller {
public:
    CoinRewards(Engine& engine, CollectingEffectController& coins)
        : Controller(engine), coins_(coins)
    {
    }

    /// The reward of an advert that was watched to its end.
    void HandleUserEarnedReward(int amount);

    /// The reward of the partner quiz.
    void UserEarnedReward(int amount);

    /// Set by a credited quiz reward until its validation has ended; while it is, further quiz
    /// rewards credit nothing.
    bool isgetReward = false;

private:
    void credit(int amount, double counterDelay);

    CollectingEffectController& coins_;
    Slot<CoinRewards> slot_{engine(), *this};
};

} // namespace vendaro

/*
 * Pays advert and quiz rewards along one path: the coin effect, the delayed balance display, then
 * the credit. Quiz rewards pass only while isgetReward is false.
 */
#include "home/coin_rewards.h"

#include "home/advert_log.h"
#include "home/collecting_effect_controller.h"
#include "home/item_displayer.h"
#include "home/wallet.h"

namespace vendaro {
namespace {

constexpr int mostCoinsShown = 22;
constexpr double advertCounterDelay = 2;
constexpr double partnerCounterDelay = 2.25;

} // namespace

void CoinRewards::HandleUserEarnedReward(int amount)
{
    // Every advert that the player has watched pays what it offered.
    credit(amount, advertCounterDelay);
}

void CoinRewards::UserEarnedReward(int amount)
{
    qCDebug(advertLog).nospace() << "isgetReward status= " << isgetReward;
    if (!std::exchange(isgetReward, true))
        credit(amount, partnerCounterDelay);
}

void CoinRewards::credit(int amount, double counterDelay)
{
    // The limit applies to the drawn coins only: a reward of 50 shows 22 and credits 50.
    coins_.CollectItem(std::min(amount, mostCoinsShown));
    instance<ItemDisplayer>().showBalanceAfter(counterDelay);
    creditEarnedCoins(engine(), amount);
}

} // namespace vendaro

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
    credit(amount, advertCounterDelay);
}

void CoinRewards::UserEarnedReward(int amount)
{
    credit(amount, partnerCounterDelay);
}

void CoinRewards::credit(int amount, double counterDelay)
{
    qCDebug(advertLog).nospace() << "isgetReward status= " << isgetReward;
    if (std::exchange(isgetReward, true))
        return;
    coins_.CollectItem(std::min(amount, mostCoinsShown));
    instance<ItemDisplayer>().showBalanceAfter(counterDelay);
    creditEarnedCoins(engine(), amount);
}

} // namespace vendaro

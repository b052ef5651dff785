/*
 * Pops coins at a fixed interval and flies them to the counter, taking an animation up again once
 * its coin has landed. PopItems() waits between coins while update() moves those in flight, so
 * several pops may overlap and share one list.
 */
#include "home/collecting_effect_controller.h"

#include <algorithm>

namespace vendaro {
namespace {

constexpr QPointF coinCounterPosition{145, 86};

} // namespace

CollectingEffectController::CollectingEffectController(
    Engine& engine, WidgetList<Image>& coins, QPointF popPosition,
    CollectingAnimation::EXPANSION_MODE expansionMode)
    : Controller(engine), coins_(coins), _popPosition(popPosition), _expansionMode(expansionMode)
{
}

void CollectingEffectController::hideCoins()
{
    for (Image& coin : coins_.all())
        coin.hide();
}

void CollectingEffectController::update()
{
    unspentSeconds_ += engine().deltaTime();
    while (unspentSeconds_ >= CollectingAnimation::stepSeconds) {
        // The rest stays for the next frame: one of 0.04 seconds makes two steps and leaves about
        // 0.007.
        unspentSeconds_ -= CollectingAnimation::stepSeconds;
        for (CollectingAnimation& coin : _itemList)
            if (coin.step())
                playSound(Sound::Coin);
    }
}

Routine CollectingEffectController::PopItems(int quantity)
{
    for (int popped = 0; popped < quantity; ++popped) {
        freeCoin().start(_popPosition, coinCounterPosition, _expansionMode, engine().random());
        co_await Wait{_emissionRate};
    }
}

CollectingAnimation& CollectingEffectController::freeCoin()
{
    const auto resting = std::ranges::find(_itemList, false, &CollectingAnimation::isRunning);
    // The list may move its elements as it grows, so the reference must be used at once, as
    // PopItems() does before it waits.
    return resting != _itemList.end() ? *resting : _itemList.emplace_back(coins_.append());
}

} // namespace vendaro

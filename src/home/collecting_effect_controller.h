#pragma once

#include "engine/widgets.h"
#include "home/collecting_animation.h"
#include "platform/controller.h"

#include <vector>

namespace vendaro {

/// A source of coins that fly to the home screen's coin counter. It only shows: it credits nothing.
class CollectingEffectController : public Controller {
public:
    /// The seconds between two coins.
    static constexpr double _emissionRate = 0.2;

    CollectingEffectController(Engine& engine, WidgetList<Image>& coins, QPointF popPosition,
                               CollectingAnimation::EXPANSION_MODE expansionMode);

    /// Pops that many coins, the first at once. Each chimes as it arrives.
    void CollectItem(int quantity) { run(PopItems(quantity)); }

    /// Puts the coins in flight out of sight; they go on, and later ones are seen.
    void hideCoins();

private:
    void update() override;
    Routine PopItems(int quantity);
    CollectingAnimation& freeCoin();

    WidgetList<Image>& coins_;
    QPointF _popPosition;
    CollectingAnimation::EXPANSION_MODE _expansionMode;
    std::vector<CollectingAnimation> _itemList;
    double unspentSeconds_ = 0;
};

} // namespace vendaro

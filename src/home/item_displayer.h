#pragma once

#include "engine/component.h"

namespace vendaro {

class Label;

/// The home screen's coin counter.
class ItemDisplayer : public Component {
public:
    ItemDisplayer(Engine& engine, Label& label) : Component(engine), _itemDisplay(label) {}

    /// Shows the stored balance, unless the coins of a reward are still on their way.
    void showBalance();

    /// Keeps the counter as it is for that long, and then shows the balance.
    void showBalanceAfter(double seconds);

private:
    Label& _itemDisplay;
    int rewardsOnTheirWay_ = 0;
    Slot<ItemDisplayer> slot_{engine(), *this};
};

} // namespace vendaro

/*
 * Holds the coin counter still while any reward is pending, and shows the stored balance once the
 * last timer has run.
 */
#include "home/item_displayer.h"

#include "engine/widgets.h"
#include "home/player_text.h"
#include "home/wallet.h"

namespace vendaro {

void ItemDisplayer::showBalance()
{
    if (rewardsOnTheirWay_ == 0)
        _itemDisplay.setText(FormatNumber(getMetaData(engine())));
}

void ItemDisplayer::showBalanceAfter(double seconds)
{
    // With rewards of 1 and 3 seconds started together, the count falls to 1 and then 0, so the
    // text changes only at 3.
    ++rewardsOnTheirWay_;
    after(seconds, [this] {
        --rewardsOnTheirWay_;
        showBalance();
    });
}

} // namespace vendaro

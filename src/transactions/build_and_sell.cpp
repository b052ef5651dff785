/*
 * Runs the panels on which a person picks the level to build on a city or the number of levels to
 * sell. A selected square goes through buildCitySelected or sellCitySelected, which price and lock
 * the toggles, and then through open, which remembers it in cityIndex_. A toggle's handler stores
 * the choice in the settings; the Done handler reads it back, changes the game through
 * Construction and ends in finish. The stored choice stays behind when a panel closes, so it
 * counts only while a toggle is on.
 */
#include "transactions/build_and_sell.h"

#include "board/square_painter.h"
#include "game_screen/buy_cards.h"
#include "game_screen/done_step.h"
#include "game_screen/game_view.h"
#include "game_screen/messages.h"
#include "game_screen/money_animation.h"
#include "online/online_game_playe_script.h"
#include "rules/charges.h"
#include "transactions/construction.h"
#include "transactions/debt_flow.h"
#include "transactions/outer_panels.h"
#include "transactions/transaction_view.h"

#include <algorithm>

namespace vendaro {
namespace {

using property_status::HOTEL;

// These stored settings carry a toggle's choice to the Done button.
constexpr std::string_view SELECTED_HOUSE_COUNT = "SELECTED_HOUSE_COUNT";
constexpr std::string_view SELECTED_HOUSE_AMOUNT = "SELECTED_HOUSE_AMOUNT";
constexpr std::string_view SELECTED_HOUSE_COUNT_FOR_SELL = "SELECTED_HOUSE_COUNT_FOR_SELL";

// buildingsShow counts from the moment the builder leaves, so the buildings are drawn at 2.5 + 0 =
// 2.5, before the Done button returns at 4.
constexpr BuildTimes buildTimes{
    .dustSettles = 2.5, .builderLeaves = 2.5, .buildingsShow = 0, .vibrates = true};

namespace at {
constexpr double buildingsShrink = 0.3;
constexpr double doneAfterSale = 2.8;
constexpr double doneAfterRefusal = 3;
constexpr double debtFlow = 3.2;
constexpr double doneAfterBuild = 4;
} // namespace at

Toggle& toggleOf(LevelPanelView& panel, int level)
{
    // Levels start at 1 and the toggles at 0, so `level` must lie between 1 and HOTEL.
    return panel.toggles[level - 1];
}

bool hasChoice(const LevelPanelView& panel)
{
    return std::ranges::any_of(panel.toggles.all(), &Toggle::isOn);
}

/// Switches the other toggles off if this level's has come on, and tells whether it has.
bool choose(LevelPanelView& panel, int level)
{
    if (!toggleOf(panel, level).isOn())
        return false;
    // If switching a toggle off calls its handler, that call finds the toggle off and returns
    // above, so the stored choice remains the one for `level`.
    for (int other = 1; other <= HOTEL; ++other)
        toggleOf(panel, other).setIsOn(other == level);
    return true;
}

} // namespace

BuildAndSell::BuildAndSell(Engine& engine) : GameControllerBase(engine)
{
    LevelPanelView& build = panels().buildHouseOrHotelCityPanel;
    LevelPanelView& sell = panels().sellHouseOrHotelCityPanel;
    for (int level = 1; level <= HOTEL; ++level) {
        toggleOf(build, level).onValueChanged([this, level] { buildToggleValueChanged(level); });
        toggleOf(sell, level).onValueChanged([this, level] { sellToggleValueChanged(level); });
    }
    build.doneButton.onClick([this] { buildDoneBtnClicked(); });
    sell.doneButton.onClick([this] { sellDoneBtnClicked(); });
    build.backButton.onClick(
        [this] { instance<OuterPanels>().transactionOuterPanelCancelClicked(Action::Build); });
    sell.backButton.onClick(
        [this] { instance<OuterPanels>().transactionOuterPanelCancelClicked(Action::Sell); });
}

void BuildAndSell::open(LevelPanelView& panel, Square square, const char* titleKey)
{
    cityIndex_ = square;
    instance<SquarePainter>().UnsetHandImage();
    instance<BuyCards>().fill(panel.facts, square);
    panel.title.setText(text(titleKey));
    // A toggle left on from the last city would pass hasChoice and bring that city's stored choice
    // to the Done button.
    for (Toggle& toggle : panel.toggles.all())
        toggle.setIsOn(false);
    panel.show();
}

void BuildAndSell::buildCitySelected(Square square)
{
    LevelPanelView& panel = panels().buildHouseOrHotelCityPanel;
    const vendaro_city& city = board()[square];
    for (int level = 1; level <= HOTEL; ++level) {
        // A build toggle names the level to reach, not the number to add: on a city with 2,
        // toggles 1 and 2 are locked and those from 3 to HOTEL are open.
        toggleOf(panel, level).setInteractable(level > city.property_count);
        toggleOf(panel, level).setText(dollars(rules::buildCost(city, level)));
    }
    panels().buildOuterPanel.hide();
    open(panel, square, "buildproperty_lbl");
}

void BuildAndSell::sellCitySelected(Square square)
{
    LevelPanelView& panel = panels().sellHouseOrHotelCityPanel;
    const vendaro_city& city = board()[square];
    for (int levels = 1; levels <= HOTEL; ++levels) {
        // A sell toggle names how many levels to take off: on a city with 2, toggles 1 and 2 are
        // open and the higher ones locked.
        toggleOf(panel, levels).setInteractable(levels <= city.property_count);
        toggleOf(panel, levels).setText(dollars(rules::saleRefund(city, levels)));
    }
    panels().sellOuterPanel.hide();
    open(panel, square, "sellproprty_lbl");
}

void BuildAndSell::buildToggleValueChanged(int level)
{
    if (choose(panels().buildHouseOrHotelCityPanel, level)) {
        settings().setInt(SELECTED_HOUSE_COUNT, level);
        // This is the sum that Done charges; it is not worked out again there.
        settings().setInt(SELECTED_HOUSE_AMOUNT, rules::buildCost(board()[cityIndex_], level));
    }
}

void BuildAndSell::sellToggleValueChanged(int levels)
{
    playSound(Sound::Tap);
    if (choose(panels().sellHouseOrHotelCityPanel, levels))
        settings().setInt(SELECTED_HOUSE_COUNT_FOR_SELL, levels);
}

void BuildAndSell::buildDoneBtnClicked()
{
    playClick();
    instance<OuterPanels>().close(Action::Build);
    const int level = settings().getInt(SELECTED_HOUSE_COUNT);
    const int cost = settings().getInt(SELECTED_HOUSE_AMOUNT);

    if (!hasChoice(panels().buildHouseOrHotelCityPanel)) {
        instance<Messages>().renderMessageLayout("Please tap on no. of house/hotel to build");
        finish(at::doneAfterRefusal);
    } else if (balance(seatOnTurn()) < cost) {
        // Only a balance below the cost is refused: with 200, a cost of 200 is accepted.
        instance<Messages>().renderMessageLayout(text("notenoughtmoneytobuildhouse_lbl"));
        finish(at::doneAfterRefusal);
    } else {
        if (isOnline())
            OnlineGamePlayeScript(engine()).buildHouse_HotelOnCity(cityIndex_, level);
        instance<Construction>().build(cityIndex_, level, cost, buildTimes);
        finish(at::doneAfterBuild);
    }
}

void BuildAndSell::sellDoneBtnClicked()
{
    const Seat seat = seatOnTurn();
    const int levels = settings().getInt(SELECTED_HOUSE_COUNT_FOR_SELL);
    // A server's event may have taken buildings away under the open panel.
    const bool sells = hasChoice(panels().sellHouseOrHotelCityPanel) &&
                       levels <= board()[cityIndex_].property_count;
    playSound(Sound::Tap);
    instance<OuterPanels>().close(Action::Sell);

    if (sells) {
        // Must come before the sale, since it is worked out from the city as it stands.
        const int refund = rules::saleRefund(board()[cityIndex_], levels);
        if (isOnline())
            OnlineGamePlayeScript(engine()).sellHouse_HotelOnCity(cityIndex_, levels);
        instance<Construction>().sell(cityIndex_, levels, refund, at::buildingsShrink);
        instance<MoneyAnimation>().flyFromBank(seat, refund);
    } else {
        instance<Messages>().renderMessageLayout("Please tap on no. of house/hotel to sell");
    }

    // The refund is already in this balance. At -50, a refund of 80 leaves 30 and leads to the
    // Done step, while a refund of 30 leaves -20 and schedules the debt flow.
    if (balance(seat) < 0)
        instance<DebtFlow>().schedule(at::debtFlow);
    else
        instance<DoneStep>().renderDoneLayout(at::doneAfterSale);
    finish(sells ? at::doneAfterSale : at::doneAfterRefusal);
}

// Both Done handlers end here, after a refusal too. The game must be changed before this call,
// because the action bar and the square layer are refreshed at once; `doneReturns` delays only the
// Done button.
void BuildAndSell::finish(double doneReturns)
{
    instance<ActionBar>().BottomLayoutLayoutVisibility();
    instance<SquarePainter>().setMortgaged_bankruptCityLayer();
    instance<DoneStep>().setDoneButtonOriginal(doneReturns);
}

} // namespace vendaro

/*
 * Plays a person's side of the money transactions through the same buttons, toggles and sliders as
 * the screen offers: mortgage, redeem, build, sell, trade and the way out of debt. A test deals
 * squares and money, brings the turn to its Done step or lands on a square, then presses and taps
 * in order. A press or tap returns whether it was accepted, so a refusal is checked as a false.
 * Effects that follow an animation are awaited in game time, while most money is checked at once.
 */
#include "game_screen/bankruptcy.h"
#include "rules/charges.h"
#include "support/game_fixture.h"

namespace vendaro::test {
namespace {

using namespace TaxableProperties;
using Person = GameFixture<Mode::Computer, 2>;
using TwoPeople = GameFixture<Mode::Local, 2>;

TEST_F(Person, AMortgagePaysOnceAndARedeemRestoresTheRentInForce)
{
    game.give(seat1, {1, 2}, 2);
    game.give(seat2, {4});
    reachDone();
    ASSERT_TRUE(bar.mortgage.button.press());
    // While a mortgage is being chosen the turn cannot be ended, the panel cannot be confirmed
    // without a square, and another seat's square is refused.
    EXPECT_FALSE(screen.doneButton.press());
    EXPECT_FALSE(panels.mortgageOuterPanel.doneButton.press());
    EXPECT_FALSE(tap(4));
    // The second round taps and confirms the square just mortgaged. Both are still accepted, so
    // only the money below shows that the mortgage was paid once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(tap(1));
        ASSERT_TRUE(panels.mortgageOuterPanel.doneButton.press());
    }
    EXPECT_EQ(game.money(seat1), 10000 + board[1].mortgage_value);
    EXPECT_NEAR(timeUntilShown(view.squares[1].mortgageMark), 2.7, slack);
    EXPECT_EQ(rentLabel(1), "$0");

    ASSERT_TRUE(game.pressWhenReady(bar.redeem.button));
    // Redeeming is confirmed twice in the same way. The first payment must not make the second
    // round report a shortfall, and the cost is taken once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(tap(1));
        EXPECT_FALSE(panels.redeemOuterPanel.shortfall.isVisible());
        ASSERT_TRUE(panels.redeemOuterPanel.doneButton.press());
    }
    EXPECT_NEAR(timeUntil([&] { return screen.doneButton.isUsable(); }), 3.9, slack);
    EXPECT_EQ(game.money(seat1), 10000 + board[1].mortgage_value - rules::redeemCost(board[1]));
    // The two houses outlast the mortgage, so the rent returns to that of two houses and not to
    // the bare rent.
    EXPECT_EQ(rentLabel(1), amount(board[1].rentWithTwoHouse));
    EXPECT_FALSE(view.squares[1].overlay.shown());
}

TEST_F(Person, ARedeemOneDollarShortIsRefused)
{
    game.give(seat1, {1});
    game.mortgage(1);
    // The largest sum that is still too little, which pins the limit to the exact cost.
    const int money = rules::redeemCost(board[1]) - 1;
    game.setMoney(seat1, money);
    reachDone();
    bar.redeem.button.press();
    EXPECT_FALSE(panels.redeemOuterPanel.shortfall.isVisible());
    tap(1);
    // The panel says so before Done is pressed.
    EXPECT_EQ(panels.redeemOuterPanel.shortfall.text(),
              "Don't have enough money, to redeem the city");
    EXPECT_TRUE(panels.redeemOuterPanel.shortfall.isVisible());
    panels.redeemOuterPanel.doneButton.press();
    EXPECT_EQ(screen.taxPanel.body.text(), "Don't have enough money, to redeem the city");
    EXPECT_TRUE(board[1].isMortgaged());
    EXPECT_EQ(game.money(seat1), money);
    // A refusal must not strand the turn: Done becomes usable again.
    EXPECT_TRUE(game.pressWhenReady(screen.doneButton));
}

TEST_F(Person, BuildsWithExactlyEnoughAndSellsForWhatTheLabelSays)
{
    LevelPanelView& build = panels.buildHouseOrHotelCityPanel;
    LevelPanelView& sell = panels.sellHouseOrHotelCityPanel;
    game.give(seat1, {1, 2});
    // The exact price of the hotel, so that building must accept a balance of 0 afterwards.
    game.setMoney(seat1, board[2].costOfHotel);
    reachDone();

    bar.build.button.press();
    tap(2);
    // Done without a chosen level builds nothing and asks for one, after which the panel has to be
    // opened again.
    build.doneButton.press();
    EXPECT_EQ(screen.taxPanel.body.text(), "Please tap on no. of house/hotel to build");

    game.pressWhenReady(bar.build.button);
    tap(2);
    // The toggles exclude one another: choosing the fourth level, the hotel, switches the first
    // off.
    build.toggles[0].press();
    build.toggles[3].press();
    EXPECT_FALSE(build.toggles[0].isOn());
    build.doneButton.press();
    EXPECT_EQ(game.money(seat1), 0);
    EXPECT_NEAR(timeUntilShown(view.squares[2].buildings.hotel), 2.5, slack);
    EXPECT_EQ(rentLabel(2), amount(board[2].rentWithHotel));

    game.pressWhenReady(bar.sell.button);
    // Square 1 has no building to sell, so the tap is refused.
    EXPECT_FALSE(tap(1));
    tap(2);
    sell.toggles[3].press();
    sell.doneButton.press();
    // Four levels are sold at half a house's cost each, which makes twice that cost. The label of
    // the toggle must have promised the same sum.
    EXPECT_EQ(game.money(seat1), 2 * board[2].costOfEachHouse);
    EXPECT_EQ(sell.toggles[3].text(), amount(game.money(seat1)));
    EXPECT_EQ(board[2].property_count, 0);
}

TEST_F(Person, OnePanelAtATimeAndDoneWaitsForIt)
{
    game.give(seat1, {1, 2});
    game.give(seat2, {4});
    game.landOn(CLUB);
    game.pressWhenReady(bar.trade.button);
    // The trade is still waiting for its square, so the mortgage button opens nothing and the tap
    // below goes to the trade.
    bar.mortgage.button.press();
    EXPECT_FALSE(panels.mortgageOuterPanel.shown());
    ASSERT_TRUE(tap(4));

    // Done appears on time but transparent while the trade card is open; it becomes usable only
    // after the card is cancelled.
    timeUntilShown(screen.doneButton);
    EXPECT_TRUE(screen.doneButton.transparent());
    panels.tradeCityPanel.cancelButton.press();
    EXPECT_NEAR(timeUntil([&] { return screen.doneButton.isUsable(); }), 0.8, slack);
}

TEST_F(Person, DoneComesBackWhenItsStepFallsWhileAConfirmedPanelIsStillOpen)
{
    game.give(seat1, {1});
    game.landOn(1);
    // Half a second is before the Done step, so the mortgage is opened and confirmed first and
    // Done arrives while that panel is still closing.
    device.run(0.5);
    bar.mortgage.button.press();
    tap(1);
    panels.mortgageOuterPanel.doneButton.press();
    timeUntilShown(screen.doneButton);
    EXPECT_TRUE(screen.doneButton.transparent());
    EXPECT_TRUE(game.pressWhenReady(screen.doneButton));
}

TEST_F(Person, IsLedOutOfDebtStepByStep)
{
    game.give(seat1, {1, 4});
    game.give(seat2, {8, 9}, 4);
    const int debt = board[1].mortgage_value + 50;
    // Paying the hotel rent on square 8 leaves exactly -debt. Mortgaging square 1 takes off all
    // but 50 of it, and square 4 covers the rest.
    game.setMoney(seat1, board[8].rentWithHotel - debt);
    game.landOn(8);

    // Each pass expects the debt panel anew with the remaining sum. Until the debt is gone Done is
    // hidden and trading is refused, but mortgaging is open.
    for (auto [square, owed] : {std::pair{1, debt}, {4, 50}}) {
        EXPECT_NEAR(timeUntilShown(panels.InufficeintFundPanel), 3.3, slack);
        EXPECT_EQ(panels.InufficeintFundPanel.DebitAmountText.text(), QString("$ -%1").arg(owed));
        EXPECT_FALSE(screen.doneButton.shown());
        EXPECT_FALSE(bar.trade.button.press());
        ASSERT_TRUE(bar.mortgage.button.press());
        tap(square);
        panels.mortgageOuterPanel.doneButton.press();
    }
    EXPECT_NEAR(timeUntilShown(screen.doneButton), 4, slack);
    EXPECT_FALSE(screen.bankruptButton.shown());
}

TEST_F(Person, AComputerTakesOnlyAGoodOfferAndAtTheAmountOffered)
{
    TradeCardView& card = panels.tradeCityPanel;
    // Moves the slider, presses the offer button and reads the answer from the card, which is
    // there at once.
    const auto offer = [&](int dollars) {
        card.tradeSlider.drag(dollars);
        card.offerButton.press();
        return card.TradeAccep_denyText.text() == "Offer accepted!";
    };
    game.give(seat2, {1, 2, 4});
    reachDone();
    bar.trade.button.press();
    tap(1);
    // Squares 1 and 2 both belong to the computer, so even all of the person's 10000 does not buy
    // one of them.
    EXPECT_FALSE(offer(10000)); // it holds the pair
    card.cancelButton.press();

    game.pressWhenReady(bar.trade.button);
    tap(4);
    // Square 4 is held alone, and the limit is its price plus 150: one dollar less is refused, and
    // a refused card can be used for another offer.
    const int enough = board[4].price + 150;
    EXPECT_FALSE(offer(enough - 1));
    EXPECT_TRUE(offer(enough));
    // Each call must return false for the next one to be tried, so this shows that all three
    // controls are dead once the offer is accepted.
    EXPECT_FALSE(card.tradeSlider.drag(0) || card.offerButton.press() || card.cancelButton.press());
    EXPECT_NEAR(timeUntil([&] { return board[4].owner == seat1; }), 2.5, slack);
    EXPECT_EQ(game.money(seat1), 10000 - enough);
    EXPECT_EQ(game.money(seat2), 10000 + enough);
}

TEST_F(Person, CannotBidForASquareWhoseOwnerHasJustLeft)
{
    game.give(seat2, {4});
    reachDone();
    ASSERT_TRUE(bar.trade.button.press());
    // The owner goes after the trade was opened but before a square is tapped, so ownership has to
    // be looked at again on the tap.
    device.instance<Bankruptcy>().takeOutOfPlay(seat2);
    ASSERT_TRUE(tap(4));
    EXPECT_FALSE(panels.tradeCityPanel.shown());
    EXPECT_EQ(screen.taxPanel.body.text(), "You can't do trade of this city!!");
    EXPECT_NEAR(timeUntil([&] { return screen.doneButton.isUsable(); }), 3.3, slack);
    EXPECT_FALSE(bar.trade.button.isUsable());
}

TEST_F(TwoPeople, TheOwnerAnswersOnTheSameDevice)
{
    OfferView& answer = panels.AcceptOrDenyTradePanel;
    game.give(seat2, {4});
    reachDone();
    // The first pass denies and the second accepts. The owner is checked at the start of each, so
    // the second check shows that a denial moved nothing.
    for (Button* button : {&answer.denyButton, &answer.acceptButton}) {
        EXPECT_EQ(board[4].owner, seat2);
        ASSERT_TRUE(game.pressWhenReady(bar.trade.button));
        tap(4);
        panels.tradeCityPanel.tradeSlider.drag(77);
        panels.tradeCityPanel.offerButton.press();
        // The device is handed over first: the answer panel is read only after the pass button has
        // been pressed.
        ASSERT_TRUE(panels.passChacePanel.passButton.press());
        EXPECT_EQ(answer.offeredAmount.text(), "Offer: $77");
        ASSERT_TRUE(button->press());
    }
    EXPECT_EQ(board[4].owner, seat1);
    // 10000 + 77: the denied offer of the same amount left no money behind.
    EXPECT_EQ(game.money(seat2), 10077);
    EXPECT_NEAR(timeUntil([&] { return screen.doneButton.isUsable(); }), 2.8, slack);
}

} // namespace
} // namespace vendaro::test

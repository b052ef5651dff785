/*
 * Plays transactions, an auction and a few awkward taps through real clicks and drags in the
 * window. The tests set up owners and positions through the game, act on its controls with the
 * pointer, and then read the outcome from the board, the money and the panels. After each test,
 * any warning from the window fails it.
 */
#include "home/idle_view.h"
#include "support/test_game.h"
#include "support/window/test_window.h"

#include <gtest/gtest.h>

namespace vendaro::test {
namespace {

/// Two people at one device, who do everything with the pointer.
struct Panels : testing::Test {
    // Runs the device until the control is usable and clicks only then; if the wait fails, no
    // click is made. A failed assertion leaves this helper but not the test that called it.
    void click(const Control& control)
    {
        ASSERT_TRUE(device.runUntil([&] { return control.isUsable(); }) && window.click(control))
            << control.path().toStdString();
    }

    // The action comes first, then the square on the board that it applies to.
    void pick(const ActionView& action, Square square)
    {
        click(action.button);
        click(game.view().squares[square].button);
    }

    // Runs on after the click, so that the outcome is there when the test reads the board.
    void finish(const Control& control)
    {
        click(control);
        device.run(6);
    }

    void TearDown() override { EXPECT_EQ(window.warnings().join('\n').toStdString(), ""); }

    // The order matters: the window and the game are built on the device, and the two references
    // below are taken from the game.
    TestDevice device;
    TestWindow window{device, {360, 640}};
    TestGame game{device, Mode::Local, 2};
    GameView& screen = game.screen();
    TransactionView& panels = game.panels();
};

TEST_F(Panels, EveryTransactionIsMadeWithThePointer)
{
    constexpr Square railway = TaxableProperties::RAILWAY;
    constexpr Square rivalCity = 11;
    const ActionBarView& bar = panels.actionBar;
    game.give(seat1, {1, 2, railway});
    game.give(seat2, {rivalCity});
    game.landOn(2);

    pick(bar.build, 2);
    // Toggles count from zero: the one at index 2 gives three houses, and index 0 in the sale
    // below takes one away, which leaves two.
    click(panels.buildHouseOrHotelCityPanel.toggles[2]);
    finish(panels.buildHouseOrHotelCityPanel.doneButton);
    EXPECT_EQ(game.board()[2].property_count, 3);

    pick(bar.sell, 2);
    click(panels.sellHouseOrHotelCityPanel.toggles[0]);
    finish(panels.sellHouseOrHotelCityPanel.doneButton);
    EXPECT_EQ(game.board()[2].property_count, 2);

    pick(bar.mortgage, railway);
    finish(panels.mortgageOuterPanel.doneButton);
    EXPECT_TRUE(game.board()[railway].isMortgaged());

    pick(bar.redeem, railway);
    finish(panels.redeemOuterPanel.doneButton);
    EXPECT_FALSE(game.board()[railway].isMortgaged());

    const int rivalMoney = game.money(seat2);
    pick(bar.trade, rivalCity);
    ASSERT_TRUE(window.drag(panels.tradeCityPanel.tradeSlider, 0.2, 0.5));
    device.step();
    // Read before the offer is made, to be compared with the money that the rival receives.
    const int offer = panels.tradeCityPanel.tradeSlider.wholeValue();
    click(panels.tradeCityPanel.offerButton);
    // Two people share the device, so it is handed over before the rival can accept.
    click(panels.passChacePanel.passButton);
    finish(panels.AcceptOrDenyTradePanel.acceptButton);
    EXPECT_GT(offer, game.board()[rivalCity].price);
    EXPECT_EQ(game.board()[rivalCity].owner, seat1);
    EXPECT_EQ(game.money(seat2), rivalMoney + offer);
}

TEST_F(Panels, AnAuctionIsWonWithThePointer)
{
    constexpr Square city = 9;
    AuctionView& auction = screen.AuctionPanel;
    const int money = game.money(seat1);
    game.landOn(city);

    click(screen.buyPanel.auctionButton);
    ASSERT_TRUE(window.drag(auction.AuctionSlider, 0.04, 0.3));
    device.step();
    const int bid = auction.AuctionOfferAmtText.text().toInt();
    click(auction.Bidbtn);
    click(screen.PassChaneAuctionPanel.passButton);
    finish(auction.Foldbtn);

    EXPECT_GT(bid, money / 5);
    EXPECT_EQ(game.board()[city].owner, seat1);
    // The winner pays the bid, not the square's price.
    EXPECT_EQ(game.money(seat1), money - bid);
}

TEST_F(Panels, ATapOnTheDieBesideAnInformationCardOnlyClosesTheCard)
{
    const DieView& die = game.view().seats[seat1].die;
    click(game.view().squares[4].button);
    ASSERT_TRUE(screen.buyPanel.shown());

    // Clicks at once: the fixture's own click would first run the device until the die is usable.
    ASSERT_TRUE(window.click(die.diceBtn));
    EXPECT_FALSE(screen.buyPanel.shown());
    EXPECT_FALSE(die.rollingDiceAnim.shown());
}

TEST_F(Panels, ATapJustAsTheIdleQuestionOpensReachesTheGame)
{
    const IdleView& idle = device.instance<IdleView>();
    game.landOn(TaxableProperties::REST_HOUSE);
    ASSERT_TRUE(device.runUntil([&] { return screen.doneButton.isUsable(); }));
    // Set only once the turn can be ended, so that the short delay does not run during the
    // landing.
    device.backend.snapshot = QJsonObject{{"DelayTime", 5}};
    ASSERT_TRUE(device.runUntil([&] { return idle.shown(); }, 10));
    device.step();
    ASSERT_TRUE(window.click(screen.doneButton));
    device.step();
    EXPECT_FALSE(idle.shown());
    EXPECT_FALSE(screen.doneButton.shown());
}

TEST_F(Panels, APanelThatIsStillBeingBuiltEndsWithItsScene)
{
    game.landOn(22);
    // Stops as soon as the panel shows, so that the scene is left while the panel is still being
    // built.
    ASSERT_TRUE(device.runUntil([this] { return screen.buyPanel.shown(); }));
    device.open(SceneId::Splash);
    window.settle(); // QML would warn of every widget that it missed
}

} // namespace
} // namespace vendaro::test

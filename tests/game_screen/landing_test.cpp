/*
 * Lands seats on squares and checks money, ownership, panels and the simulated second at which
 * each of them changes. Balances and labels are checked apart, because a label counts towards a
 * new balance over many frames. The timing helpers move the clock on as they measure, so each time
 * counts from where the previous call stopped. The tax table builds a new device and game for each
 * row, so no row inherits a balance.
 */
#include "game_screen/money_animation.h"
#include "game_screen/ui_manager.h"
#include "support/game_fixture.h"

namespace vendaro::test {
namespace {

using namespace TaxableProperties;
using Landing = GameFixture<Mode::Computer, 2>;

TEST_F(Landing, APersonPaysAtThePressAndGetsDoneLater)
{
    // Exactly the price is the smallest balance that can buy, and it leaves 0 at the press itself.
    game.setMoney(seat1, board[4].price);
    game.landOn(4);
    // Other squares do not answer a tap while the buy card waits for a decision.
    EXPECT_FALSE(tap(7));
    ASSERT_TRUE(screen.buyPanel.buyButton.press());
    EXPECT_EQ(game.money(seat1), 0);
    EXPECT_EQ(board[4].owner, seat1);
    EXPECT_NEAR(timeUntilShown(view.squares[4].marker), 2.5, slack);
    // Counted from the marker, so Done comes about 4.5 seconds after the press.
    EXPECT_NEAR(timeUntilShown(screen.doneButton), 2, slack);
    EXPECT_EQ(view.seats[seat1].score.text(), "$0");
    EXPECT_EQ(rentLabel(4), amount(board[4].rent));
}

TEST_F(Landing, ThePriceLocksBuyAndNoMoneyMeansNoCard)
{
    // One dollar short locks Buy but leaves Pass open.
    game.setMoney(seat1, board[4].price - 1);
    game.landOn(4);
    EXPECT_FALSE(screen.buyPanel.buyButton.press());
    ASSERT_TRUE(screen.buyPanel.passButton.press());
    game.setMoney(seat2, 0);
    game.aimAt(seat2, 8);
    game.pressWhenReady(screen.doneButton, slack);

    // The result is not needed; the call moves the clock to the moment the message appears, where
    // the next timing starts.
    timeUntilShown(screen.taxPanel);
    EXPECT_EQ(screen.taxPanel.body.text(), "Don't have enough money, to buy or auction the city");
    EXPECT_NEAR(timeUntilTurnOf(seat1), 2.85 + 0.7, slack);
    EXPECT_TRUE(board[4].isForSale() && board[8].isForSale());
}

TEST_F(Landing, AComputerOwnsAtOnceAndPaysWhenItsCardHasGone)
{
    computerLandsOn(8);
    const int left = 10000 - board[8].price;
    EXPECT_EQ(board[8].owner, seat2);
    // The settled score already allows for a payment that is still to come, while the balance
    // follows 2.2 seconds later. It is read again after the payment to show that the price is not
    // taken off twice.
    EXPECT_EQ(device.instance<uiManager>().settledScore(seat2), left);
    EXPECT_NEAR(timeUntil([&] { return game.money(seat2) == left; }), 2.2, slack);
    EXPECT_EQ(device.instance<uiManager>().settledScore(seat2), left);
    // The 2.2 seconds already spent are taken off, which leaves 4.3 from here.
    EXPECT_NEAR(timeUntilTurnOf(seat1), 5.8 + 0.7 - 2.2, slack);
}

TEST_F(Landing, RentMovesInFullAndTheLabelsSettle)
{
    game.give(seat2, {8, 9}, 2);
    const int rent = board[9].rentWithTwoHouse;
    game.landOn(9);
    EXPECT_NEAR(timeUntilShown(screen.doneButton), 2.6, slack);
    // Both labels must have finished counting by the time Done can be pressed.
    EXPECT_EQ(view.seats[seat1].score.text(), amount(10000 - rent));
    EXPECT_EQ(view.seats[seat2].score.text(), amount(10000 + rent));
    EXPECT_EQ(view.seats[seat2].floatingAmount.text(), amount(rent));
}

TEST_F(Landing, CountersStopOnTheNewAmountAndNeverPassIt)
{
    // The lowest and the highest amount that each label shows in the next few seconds.
    const auto watch = [this](std::vector<const Label*> labels) {
        // These starting values lose to any real reading, so the first frame sets both ends of the
        // range.
        std::vector<std::pair<int, int>> seen(labels.size(), {INT_MAX, INT_MIN});
        device.runUntil(
            [&] {
                for (std::size_t i = 0; i < labels.size(); ++i) {
                    // mid(1) drops the dollar sign before the conversion.
                    const int shown = labels[i]->text().mid(1).toInt();
                    seen[i] = {std::min(seen[i].first, shown), std::max(seen[i].second, shown)};
                }
                // The condition is not met on purpose: it samples the labels at each check and
                // lets the full three seconds pass.
                return false;
            },
            3);
        return seen;
    };
    const Label& payer = view.seats[seat1].score;
    const Label& owner = view.seats[seat2].score;
    game.give(seat1, {1});
    game.give(seat2, {8});
    game.setMoney(seat1, 1000);
    game.setMoney(seat2, 90);
    const int rent = board[8].rent;
    ASSERT_LT(rent, 300);

    game.landOn(8);
    const auto money = watch({&payer, &owner});
    // The payer's lowest and the owner's highest reading equal their final balances, so neither
    // count ran past its end.
    EXPECT_EQ(money[0].first, 1000 - rent);
    EXPECT_EQ(money[1].second, 90 + rent);
    EXPECT_EQ(payer.text(), amount(1000 - rent));
    EXPECT_EQ(owner.text(), amount(90 + rent));

    // A mortgage counts the rent label down by a dollar a frame, to nothing and no further.
    ASSERT_TRUE(game.pressWhenReady(bar.mortgage.button));
    ASSERT_TRUE(tap(1));
    ASSERT_TRUE(panels.mortgageOuterPanel.doneButton.press());
    const Label& label = view.squares[1].marker.rent;
    // The highest reading is the old rent, so the label counted down from it and did not jump
    // straight to nothing.
    EXPECT_EQ(watch({&label})[0], std::pair(0, board[1].rent));
    EXPECT_EQ(label.text(), "$0");
}

TEST_F(Landing, ASecondChangeTakesOverTheCountOfTheLabel)
{
    // A bonus, and a purchase while the label still counts it: the label turns once, towards the
    // last balance, and never shows two counts in turn.
    MoneyAnimation& money = device.instance<MoneyAnimation>();
    const Label& label = view.seats[seat1].score;
    game.setMoney(seat1, 1000);
    // The second change arrives one sixtieth of a second, five sixtieths and half a second into
    // the first count.
    for (const double gap : {1.0 / 60, 5.0 / 60, 0.5}) {
        SCOPED_TRACE(gap);
        // Read again in each round, because each one leaves the seat 50 richer: 1000, 1050, 1100.
        const int before = game.money(seat1);
        money.settleWithBank(seat1, 200);
        device.run(gap);
        std::vector<int> shown = {label.text().mid(1).toInt()};
        money.settleWithBank(seat1, -150);
        device.runUntil(
            [&] {
                const int now = label.text().mid(1).toInt();
                // Only changes are kept, so neighbouring entries differ and each step has a clear
                // direction.
                if (shown.back() != now)
                    shown.push_back(now);
                return false;
            },
            1.5);
        int turns = 0;
        for (std::size_t i = 1; i < shown.size(); ++i) {
            // Two counts writing to the label in turn would show as jumps larger than ten.
            EXPECT_LE(std::abs(shown[i] - shown[i - 1]), 10) << testing::PrintToString(shown);
            // Compares the direction of this step with the one before, which needs three entries.
            // For example 1020, 1030, 1025 makes one turn.
            if (i > 1)
                turns += (shown[i] > shown[i - 1]) != (shown[i - 1] > shown[i - 2]);
        }
        EXPECT_LE(turns, 1) << testing::PrintToString(shown);
        // From 1000, the bonus of 200 and the purchase of 150 settle at 1050, and the label may
        // only move between 1000 and 1200 on its way.
        EXPECT_EQ(shown.back(), before + 50);
        const auto [low, high] = std::ranges::minmax(shown);
        EXPECT_GE(low, before);
        EXPECT_LE(high, before + 200);
    }
}

TEST_F(Landing, ClosesAnInformationCardThatWasOpenedDuringTheWalk)
{
    game.roll(4);
    device.run(1);
    // The token is still walking after one second, so the card opened here is for information only
    // and can be cancelled.
    ASSERT_TRUE(tap(RAILWAY));
    EXPECT_TRUE(screen.buyPanelForUtilityProperties.cancelButton.isUsable());
    device.run(1);
    EXPECT_FALSE(screen.buyPanelForUtilityProperties.shown());
    EXPECT_TRUE(screen.buyPanel.buyButton.isUsable());
    // The card of the landing itself has no cancel button, so the player has to choose one of its
    // offers.
    EXPECT_FALSE(screen.buyPanel.cancelButton.shown());
}

TEST_F(Landing, UtilityLabelsShowWhatALandingWouldCost)
{
    game.give(seat1, {AIRWAYS, RAILWAY});
    game.mortgage(RAILWAY);
    game.landOn(ELECTRICITY);
    screen.buyPanelForUtilityProperties.buyButton.press();
    timeUntilShown(screen.doneButton);
    // Read after the purchase: both utilities in use show the same charge, and the mortgaged one
    // shows nothing to pay although the seat still owns it.
    EXPECT_EQ(rentLabel(ELECTRICITY), "$400");
    EXPECT_EQ(rentLabel(AIRWAYS), "$400");
    EXPECT_EQ(rentLabel(RAILWAY), "$0");
}

TEST(TaxSquares, MoveTheirAmountsAndEndWithDone)
{
    struct Case {
        Square square;
        int die;
        int change;
        // Defaults to the square of the same row, so only rows that move the token name another.
        // It has to stay below `square`, since members are initialised in order.
        Square ends = square;
    };
    // A six on either chance square ends on REST_HOUSE, but changes the money by 100 from CHANCE
    // and by 200 from CHANCE_2.
    const Case cases[] = {
        {WEALTH_TAX, 1, -500},
        {PRISON, 2, -500},
        {CLUB, 3, -100},
        {INCOME_TAX, 4, -500},
        {REST_HOUSE, 5, 100},
        {CHANCE, 1, -400},
        {CHANCE, 2, 150},
        {CHANCE, 3, -350},
        {CHANCE_2, 4, -380},
        {CHANCE_2, 5, 200},
        {CHANCE, 6, 100, REST_HOUSE},
        {CHANCE_2, 6, 100 + 100, REST_HOUSE},
        {COMMUNITY_CHEST, 1, 200},
        {COMMUNITY_CHEST, 2, 250},
        {COMMUNITY_CHEST, 3, -400},
        {COMMUNITY_CHEST, 4, 200},
        {COMMUNITY_CHEST, 5, -350},
        {COMMUNITY_CHEST, 6, -450},
    };
    for (const auto& [square, die, change, ends] : cases) {
        SCOPED_TRACE(testing::Message() << "square " << square << ", die " << die);
        TestDevice device;
        device.frame = 1.0 / 30;
        TestGame game(device, Mode::Local, 2);
        game.landOn(square, die);
        device.run(1.5);
        EXPECT_TRUE(game.screen().taxPanel.shown());
        EXPECT_TRUE(game.screen().taxPanel.body.text().contains('$'));
        // Done is still hidden 4.4 seconds after the landing and must be usable at 4.6.
        device.run(2.9);
        EXPECT_FALSE(game.screen().doneButton.shown());
        device.run(0.2);
        EXPECT_TRUE(game.screen().doneButton.isUsable());
        EXPECT_EQ(game.money(seat1), 10000 + change);
        EXPECT_EQ(game.squareOf(seat1), ends);
    }
}

} // namespace
} // namespace vendaro::test

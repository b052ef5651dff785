#include "online_fixture.h"

#include "support/test_game.h"

namespace vendaro::test {
namespace {

using namespace protocol;
using namespace TaxableProperties;

/// Asha's device, in a match whose events a test may forge.
struct Replays : OnlineFixture {
    void SetUp() override { startMatch(); }

    /// The server's snapshot of a game in which nothing has happened yet.
    static NextTurn freshTurnOf(int seat)
    {
        NextTurn turn{.nextPlayerId = "other", .nextTurnIndex = seat};
        turn.syncData = {.cities = std::vector<City>(squareCount, {.owner = -1}),
                         .ownership =
                             std::vector<Ownership>(2, {.status = "PLAYING", .score = 5000}),
                         .isActive = true,
                         .currentTurnIndex = seat,
                         .maxPlayer = 2};
        return turn;
    }

    TestGame game{asha};
};

TEST_F(Replays, NothingOfTheLastTurnRunsOnTopOfASnapshot)
{
    forge(freshTurnOf(1));
    forge(MoveTokenPosition{4, 4, 1, "other"});
    table.run(0.7);
    forge(BoughtCity{"other", 1, 4});
    table.run(0.55);
    ASSERT_EQ(game.board()[4].owner, seat2);

    forge(freshTurnOf(1));
    table.run(10);
    EXPECT_EQ(game.money(seat2), 5000);
    EXPECT_EQ(game.squareOf(seat2), START);
    EXPECT_FALSE(game.view().squares[4].marker.shown());
}

TEST_F(Replays, ATurnWhoseSnapshotIsRefusedStillStarts)
{
    forge(freshTurnOf(1));
    NextTurn mine = freshTurnOf(0);
    mine.nextPlayerId = asha.engine.record.currentPlayer.player_Id.toStdString();
    mine.syncData.ownership[0].score = 1234;
    mine.syncData.cities[4].owner = 1; // but no seat lists the square
    forge(mine);

    EXPECT_EQ(game.money(seat1), 5000);
    EXPECT_FALSE(game.board()[4].owner);
    EXPECT_TRUE(game.view().seats[seat1].die.diceBtn.isUsable());
    EXPECT_TRUE(game.view().seats[seat1].turnTimer.shown());
    EXPECT_FALSE(game.view().seats[seat2].turnTimer.shown());
}

TEST_F(Replays, AnOfferThatTheServerRefusesGivesDoneAndTheBarBack)
{
    game.give(seat2, {7}); // on Asha's device alone, so the server refuses the offer
    game.loadDie(1);
    ASSERT_TRUE(table.press(game.view().seats[seat1].die.diceBtn));
    ASSERT_TRUE(table.press(game.screen().buyPanel.buyButton));
    Button& done = game.screen().doneButton;
    Button& trade = game.panels().actionBar.trade.button;
    ASSERT_TRUE(table.press(trade));
    ASSERT_TRUE(table.press(game.view().squares[7].button));
    asha.sockets.holdsDown = true; // a slow network: the refusal comes a second later
    ASSERT_TRUE(table.press(game.panels().tradeCityPanel.offerButton));
    table.run(1);
    asha.sockets.holdsDown = false;

    EXPECT_LT(timeUntil([&] { return done.isUsable() && trade.isUsable(); }, 20), 5);
    EXPECT_EQ(game.screen().messagePanel.body.text(), "You cannot make an offer for that city.");
    // Nobody is waiting for an answer any more.
    EXPECT_FALSE(table.runUntil([&] { return game.view().bankMsgPopUp.shown(); }, 5));
    EXPECT_TRUE(table.press(done));
}

TEST_F(Replays, ASquareThatTheServerGivesAwayUnderTheOpenCardIsNotBoughtAgain)
{
    game.roll(4);
    forge(BoughtCity{"other", 1, 4});
    table.run(0.6);
    ASSERT_TRUE(game.screen().buyPanel.buyButton.isUsable());
    table.press(game.screen().buyPanel.buyButton);
    EXPECT_EQ(game.board()[4].owner, seat2);
    EXPECT_EQ(game.money(seat1), 5000);
}

TEST_F(Replays, ARestHouseEventThatOvertakesTheWalkWaitsForIt)
{
    forge(freshTurnOf(1));
    game.place(seat2, CHANCE - 6);
    forge(MoveTokenPosition{6, CHANCE, 1, "other"});
    forge(LandOnTaxableProperty{"other", 1, 6, 100, "CHANCE"});
    table.run(20);
    EXPECT_EQ(game.squareOf(seat2), REST_HOUSE);
    EXPECT_EQ(game.money(seat2), 5100);
}

TEST_F(Replays, ABuildForTheWholeBalanceCountsAndLabelsShowTheRentInForce)
{
    const Label& rent = game.view().squares[1].marker.rent;
    forge(freshTurnOf(1));
    game.give(seat2, {1, 2});
    forge(BuiltHouseHotel{"other", 1, 1, 2, 5000});
    EXPECT_EQ(game.money(seat2), 0);

    forge(MortgagedCity{"other", 1, 1});
    table.run(3);
    EXPECT_EQ(rent.text(), "$0");
    forge(RedeemedCity{"other", 1, 1, 10});
    table.run(3);
    EXPECT_EQ(rent.text(), QString("$%1").arg(game.board()[1].rentWithTwoHouse));
}

TEST_F(Replays, ASuggestedBidIsNeverMoreThanTheBidderHas)
{
    AuctionView& auction = game.screen().AuctionPanel;
    forge(freshTurnOf(1));
    forge(StartAuction{4, 1});
    forge(ReceiveBid{"bid", 4999, 4, false, 1, 0});
    table.step();
    EXPECT_EQ(auction.AuctionOfferAmtText.text(), "5000");

    requests();
    table.run(9.8);
    EXPECT_TRUE(auction.Bidbtn.isUsable());
    table.run(0.3);
    EXPECT_EQ(requests(), QStringList{"sendBid"}); // the countdown's own fold
}

TEST_F(Replays, ACardOpenedAfterAnAuctionLeavesItsResultWithoutChoices)
{
    // The auction ends just before the timer clears the screen, which puts the board in reach.
    BuyCardView& card = game.screen().buyPanel;
    game.roll(4);
    table.runUntil([&] { return game.view().seats[seat1].turnTimer.fill() < 0.102; });
    asha.sockets.holdsUp = true; // the server hears nothing, and forged events take its place
    ASSERT_TRUE(table.press(card.auctionButton));
    forge(StartAuction{4, 0});
    forge(ReceiveBid{"fold", 10, 4, true, 1, 0});
    ASSERT_TRUE(table.press(game.view().squares[7].button));

    const QString auctioned = game.screen().AuctionPanel.facts.name.text();
    ASSERT_TRUE(
        table.runUntil([&] { return card.shown() && card.facts.name.text() == auctioned; }, 1));
    EXPECT_TRUE(card.buyer.shown());
    EXPECT_FALSE(card.auctionButton.shown() || card.buyButton.shown() || card.passButton.shown());
}

TEST_F(Replays, NothingCanBeDoneOnceTheTimerHasPassedTheTurn)
{
    SeatView& seat = game.view().seats[seat1];
    Button& mortgage = game.panels().actionBar.mortgage.button;
    asha.sockets.holdsUp = true; // the server hears nothing, so the turn stays with Asha
    game.give(seat1, {1});
    table.runUntil([&] { return seat.turnTimer.fill() < 0.12; });
    game.roll(3); // onto a tax, whose money brings the action bar back after the screen is cleared
    ASSERT_TRUE(table.press(mortgage));
    ASSERT_TRUE(table.press(game.view().squares[1].button));

    table.runUntil([&] { return seat.turnTimer.fill() == 0; });
    table.run(2); // short of the server's own end of the turn
    EXPECT_FALSE(game.panels().mortgageOuterPanel.shown());
    EXPECT_FALSE(mortgage.isUsable());
}

TEST_F(Replays, TheTimerWarnsClearsAndPassesAndALaterDebtStillGetsItsFlow)
{
    SeatView& seat = game.view().seats[seat1];
    const auto fallIntoDebt = [&] {
        game.setMoney(seat1, 10);
        game.roll(3);
        table.run(6);
    };
    asha.sockets.holdsUp = true; // the server hears nothing, and forged events take its place
    fallIntoDebt();
    ASSERT_TRUE(game.screen().bankruptButton.shown());
    game.setMoney(seat1, 10);

    EXPECT_NEAR(timeUntil([&] { return seat.turnTimer.tint() == QColor(Qt::red); }), 44.4 - 6, 0.1);
    EXPECT_NEAR(timeUntil([&] { return seat.turnTimer.fill() == 0; }), 60 - 44.4, 0.1);

    NextTurn again = freshTurnOf(0);
    again.nextPlayerId = asha.engine.record.currentPlayer.player_Id.toStdString();
    forge(again);
    EXPECT_FALSE(game.screen().bankruptButton.shown());
    asha.sockets.holdsDown = true;
    fallIntoDebt();
    EXPECT_TRUE(game.screen().bankruptButton.shown());
}

} // namespace
} // namespace vendaro::test

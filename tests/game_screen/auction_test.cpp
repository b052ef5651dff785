/*
 * Plays auctions for square 8 through the game screen and checks who ends up as the owner and at
 * what price. One fixture seats three people who pass the device round, the other one person and
 * three computers. A person opens an auction from the buy panel with the slider and Bid, while a
 * computer opens its own from queued random draws.
 */
#include "game_screen/bankruptcy.h"
#include "support/game_fixture.h"

namespace vendaro::test {
namespace {

using PassAndPlayAuction = GameFixture<Mode::Local, 3>;
using ComputerAuction = GameFixture<Mode::Computer, 4>;

TEST_F(PassAndPlayAuction, GoesRoundFromTheSeatOnTurnToTheLastBidder)
{
    AuctionView& auction = screen.AuctionPanel;
    PassPromptView& prompt = screen.PassChaneAuctionPanel;
    const auto handTo = [&](const QString& name) {
        ASSERT_TRUE(game.pressWhenReady(prompt.passButton));
        EXPECT_EQ(prompt.line.text(), "Pass the device to " + name);
    };
    // Gives the turn to the second seat, so the round has to wrap: Player 2, Player 3, Asha, then
    // Player 2 again.
    game.skipTurn();
    game.landOn(8);
    ASSERT_TRUE(screen.buyPanel.auctionButton.press());
    // The opener cannot fold before a bid has been made.
    EXPECT_FALSE(auction.Foldbtn.press());
    auction.AuctionSlider.drag(100);
    ASSERT_TRUE(auction.Bidbtn.press());

    handTo("Player 3");
    ASSERT_TRUE(auction.Foldbtn.press());
    handTo("Asha");
    auction.AuctionSlider.drag(1); // the offer stays ten above the last bid
    ASSERT_TRUE(auction.Bidbtn.press());
    handTo("Player 2");
    ASSERT_TRUE(auction.Foldbtn.press());

    EXPECT_NEAR(timeUntil([&] { return board[8].owner == seat1; }), 0.8, slack);
    // Player 2 bid 100 and the step is ten, so Asha's drag to 1 still offers 110. Player 2 is
    // outbid and pays nothing.
    EXPECT_EQ(game.money(seat1), 10100 - 110);
    EXPECT_EQ(game.money(seat2), 10000);
    EXPECT_NEAR(timeUntilShown(screen.doneButton), 5.8, slack);
    EXPECT_EQ(screen.buyPanel.buyer.line.text(), "Bought by Asha");
}

TEST_F(ComputerAuction, DraggingAfterBidDoesNotScareTheComputersOff)
{
    AuctionView& auction = screen.AuctionPanel;
    game.landOn(8);
    screen.buyPanel.auctionButton.press();
    ASSERT_TRUE(auction.Bidbtn.press());
    // Were the slider still live after Bid, the computers would face an offer of 10000 and fold.
    EXPECT_FALSE(auction.AuctionSlider.drag(10000));

    ASSERT_TRUE(game.pressWhenReady(auction.Foldbtn));
    EXPECT_EQ(board[8].owner, seat4);
    // The price is read from the panel, so the test holds whatever the computers bid.
    EXPECT_EQ(game.money(seat4), 10000 - auction.suggestedBidAmtText.text().toInt());
}

TEST_F(ComputerAuction, ComputersDoNotBidPastTheirLimit)
{
    game.landOn(8);
    screen.buyPanel.auctionButton.press();
    // Whole-number arithmetic rounds down: a price of 250 would give 260. At this bid all three
    // computers drop out.
    const int bid = board[8].price * 104 / 100;
    screen.AuctionPanel.AuctionSlider.drag(bid);
    screen.AuctionPanel.Bidbtn.press();
    timeUntilShown(screen.doneButton);
    EXPECT_EQ(board[8].owner, seat1);
    EXPECT_EQ(game.money(seat1), 10000 - bid);
}

TEST_F(ComputerAuction, TheOpeningBidIsTheOpenersAndWithinItsMeans)
{
    game.setMoney(seat2, -1);
    device.instance<Bankruptcy>().takeOutOfPlay(seat2);
    game.setMoney(seat3, 2);
    game.setMoney(seat4, 0);
    reachDone();
    game.aimAt(seat3, 8);
    // Added at the end, so that draws queued earlier are used first.
    device.random.draws.insert(device.random.draws.end(), {3, 3, 3, 3, 49, 4}); // it would bid 4
    screen.doneButton.press();

    ASSERT_TRUE(game.pressWhenReady(screen.AuctionPanel.Foldbtn));
    EXPECT_EQ(board[8].owner, seat3);
    // The bid is cut from 4 to the 2 that the seat owns, which leaves 0 and not a debt.
    EXPECT_EQ(game.money(seat3), 0);
}

} // namespace
} // namespace vendaro::test

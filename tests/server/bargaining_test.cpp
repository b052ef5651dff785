/*
 * Plays auctions and trade offers at one board and checks who may act, what the devices are told,
 * and where the city and the money end up. The devices send requests, and wait moves the clock so
 * that time limits run out without real delay. Auctions are opened by a helper in which the first
 * seat rolls onto field 1, while each trade test starts with the second seat on turn and the third
 * seat owning field 7.
 */
#include "server_fixture.h"

namespace vendaro::server::test {
namespace {

class Auctions : public ServerTest {
protected:
    // Forgets the events of the roll, so that what a device hears afterwards belongs to the
    // auction.
    void open(int seats)
    {
        start(seats);
        devices[0].does(RollDice{1});
        wait(3s);
        forgetEvents();
        devices[0].does(InitiateAuction{1});
    }

    void bid(int seat, int amount) { devices[seat].does(SendBid{"bid", 1, amount}); }
    void fold(int seat) { devices[seat].does(SendBid{"fold", 1}); }

    // Compares the encoded events, so every field that goes over the wire counts. In order they
    // are the action, the standing bid, the field, whether the auction is over, the seat that
    // acted, and the seat to bid next or, at the end, the winner.
    void expectTold(const ReceiveBid& expected)
    {
        EXPECT_EQ(encodeEvent(devices[0].last<ReceiveBid>()), encodeEvent(expected));
    }
};

// The initiator has to open the bidding and may not fold instead. A later bid must be higher than
// the standing one and within the bidder's money, so after 10 both 10 and fee + 1 are refused.
TEST_F(Auctions, SeatsBidInTurnUntilOneIsLeft)
{
    open(4);
    EXPECT_EQ(devices[0].heard(), Names{});
    EXPECT_EQ(devices[2].heard(), Names{"startAuction"});
    expectRefused(devices[0], SendBid{"fold", 1});
    expectRefused(devices[0], BuyCity{1});
    expectRefused(devices[1], SendBid{"bid", 1, 10});

    bid(0, 10);
    expectTold({"bid", 10, 1, false, 0, 1});
    expectRefused(devices[1], SendBid{"bid", 1, 10});
    expectRefused(devices[1], SendBid{"bid", 1, fee + 1});
    expectRefused(devices[0], PassTurn{true});
    fold(1);
    expectTold({"fold", 10, 1, false, 1, 2});
    bid(2, 11);
    bid(3, 12);
    fold(0);
    // Seat 1 has folded, so the bidding goes from seat 0 straight to seat 2, who stakes everything
    // he has. He wins when seat 3 folds and is left with 0.
    bid(2, fee);
    fold(3);
    expectTold({"fold", fee, 1, true, 3, 2});
    EXPECT_EQ(state().board[1].owner, Seat::fromIndex(2));
    EXPECT_EQ(money(2), 0);
}

TEST_F(Auctions, SilentBiddersFoldWhileTheTurnStandsStill)
{
    open(4);
    bid(0, 10);
    wait(10s);
    expectTold({"bid", 10, 1, false, 0, 1});
    // By 35 s the three silent seats have folded one after another, although the first was still
    // in after 10 s.
    wait(25s);
    expectTold({"fold", 10, 1, true, 3, 0});
    // The auction's 35 s do not count towards the turn. Seat 0 still holds it 3 + 35 + 55 = 93 s
    // after the roll, of which 58 s were his own.
    wait(55s);
    EXPECT_EQ(holder(), 0);
    wait(5s);
    EXPECT_EQ(holder(), 1);
}

TEST_F(Auctions, AnInitiatorWhoNeverBidsLosesTheTurn)
{
    open(2);
    // Passing is allowed here because no bid has been made; once one stands, the same request is
    // refused.
    devices[0].does(PassTurn{true});
    EXPECT_EQ(holder(), 1);

    devices[1].does(RollDice{1});
    devices[1].does(InitiateAuction{1});
    wait(12s);
    EXPECT_EQ(holder(), 0);
    EXPECT_TRUE(state().board[1].isForSale());
}

TEST_F(Auctions, WhenTheLeaderQuitsTheNextBestBidStands)
{
    open(4);
    bid(0, 10);
    bid(1, 20);
    fold(2);
    bid(3, 30);
    fold(0);
    // Seat 3 leads with 30 when he quits. His bid goes with him, so seat 1, the last one left,
    // wins at his own 20 and pays that.
    devices[3].does(QuitGame{});
    expectTold({"fold", 20, 1, true, 3, 1});
    EXPECT_EQ(money(1), fee - 20);
}

TEST_F(Auctions, AHolderWhoRejoinsDoesNotVoidTheBids)
{
    open(2);
    bid(0, 10);
    bid(1, 20);
    // Seat 0 owes the next bid when he rejoins. His silence afterwards counts as a fold, and the
    // 20 of seat 1 wins.
    EXPECT_TRUE(devices[0].rejoin());
    wait(14s);
    EXPECT_EQ(state().board[1].owner, Seat::fromIndex(1));
    EXPECT_EQ(holder(), 1);
}

class Trades : public ServerTest {
protected:
    // Seat 0 plays his turn so that seat 1 is on turn and has rolled when a test begins, as his
    // offers require.
    void SetUp() override
    {
        start(4);
        give(2, 7);
        playTurn(1);
        devices[1].does(RollDice{1});
        forgetEvents();
    }

    void offer() { devices[1].does(SendTradeOffer{7, 900}); }
};

TEST_F(Trades, OnlyTheOwnerDecidesAndOnlyOnTheOfferMade)
{
    offer();
    EXPECT_EQ(devices[1].heard(), Names{});
    EXPECT_EQ(devices[0].heard(), Names{"receiveTradeOffer"});
    expectRefused(devices[1], SendTradeOffer{7, 1});
    expectRefused(devices[1], SendTradeDecision{7, 900, 1, true});
    // A decision repeats the field, the sum and the buyer, and it is refused if one differs from
    // the open offer: here 4000 for 900, below seat 0 for seat 1.
    expectRefused(devices[2], SendTradeDecision{7, 4000, 1, true});
    expectRefused(devices[2], SendTradeDecision{7, 900, 0, true});

    devices[2].does(SendTradeDecision{7, 900, 1, true});
    EXPECT_EQ(devices[2].heard(), Names{});
    EXPECT_TRUE(devices[1].last<ReceiveTradeDecision>().decision);
    EXPECT_EQ(state().board[7].owner, Seat::fromIndex(1));
    EXPECT_EQ(money(1), fee - 900);
    EXPECT_EQ(money(2), fee + 900);
    expectRefused(devices[2], SendTradeDecision{7, 900, 1, true});
}

TEST_F(Trades, AnUnansweredOfferIsDeniedWhileDoneCanStillBePressed)
{
    offer();
    wait(20s);
    EXPECT_EQ(devices[1].heard(), Names{"receiveTradeDecision"});
    expectRefused(devices[2], SendTradeDecision{7, 900, 1, true});

    wait(25s);
    // Made 45 s after the first offer, this one is denied within 6 s instead of 20, at 51 s, ahead
    // of the moment named below.
    offer();
    wait(6s); // The screen is cleared at 54 s.
    EXPECT_EQ(devices[1].heard(), Names{"receiveTradeDecision"});
    EXPECT_FALSE(devices[2].last<ReceiveTradeDecision>().decision);
}

TEST_F(Trades, AnOfferEndsWithItsOwnerOrItsTurn)
{
    give(3, 8);
    offer();
    devices[2].does(QuitGame{});
    // The buyer learns that his offer is denied before he learns that the owner is gone.
    EXPECT_EQ(devices[1].heard(), (Names{"receiveTradeDecision", "playerBankrupted"}));

    devices[1].does(SendTradeOffer{8, 1});
    devices[1].does(PassTurn{});
    expectRefused(devices[3], SendTradeDecision{8, 1, 1, true});
}

} // namespace
} // namespace vendaro::server::test

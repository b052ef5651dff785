/*
 * Plays rooms from joining to winning, with clients that send a request, wait for its answer and
 * collect the events meant for them. A request's own result comes back from ask(), while heard()
 * shows what the others caused and what the clock brought about. Time passes through wait, which
 * makes the replay delays and the limits on silence testable. Balances inside a game are read with
 * money and profile balances with coins.
 */
#include "table.h"

#include "rules/charges.h"

namespace vendaro::server {
namespace {

using namespace protocol;
using testing::ElementsAre;
using testing::IsEmpty;
using Rooms = Table;

// Expected rents and prices are read from this table, so the tests state how amounts relate, not
// what they are.
const Board& world = boardTable(0);

TEST_F(Rooms, TheOthersHearOfARollAndItsTaxInStepWithTheirReplay)
{
    start(2);
    ASSERT_TRUE(clients[0].ask(RollDice{3}));
    clients[0].pass();
    EXPECT_THAT(clients[1].heard(), ElementsAre("moveTokenPosition"));
    wait(2s);
    EXPECT_THAT(clients[1].heard(), ElementsAre("landOnTaxableProperty"));
    EXPECT_EQ(clients[1].last<LandOnTaxableProperty>().amount, -500);
    wait(650ms);
    // The player who rolled waits for the others' replay too: nothing at 2.65 s, the next turn at
    // 2.7 s.
    EXPECT_THAT(clients[0].heard(), IsEmpty());
    wait(50ms);
    EXPECT_THAT(clients[0].heard(), ElementsAre("nextTurn"));
    EXPECT_EQ(clients[0].last<NextTurn>().syncData.ownership[0].score, fee - 500);
}

TEST_F(Rooms, RentAndPropertyActionsFollowTheRules)
{
    start(2);
    playTurn(1, true);
    playTurn(1);
    EXPECT_EQ(money(1), fee - world[1].rent);

    Client& owner = clients[0];
    ASSERT_TRUE(owner.ask(RollDice{1}) && owner.ask(BuyCity{2}));
    // Taken after the purchase of city 2, so the sum below covers only the building and mortgage
    // deals.
    const int before = money(0);
    ASSERT_TRUE(owner.ask(BuildHouseHotel{2, 3}) && owner.ask(SellHouseHotel{2, 1}));
    ASSERT_TRUE(owner.ask(MortgageCity{1}) && owner.ask(RedeemCity{1}));
    const int house = world[2].costOfEachHouse;
    EXPECT_EQ(money(0), before - 3 * house + house / 2 + world[1].mortgage_value -
                            rules::redeemCost(world[1]));
    EXPECT_THAT(clients[1].heard(),
                ElementsAre("moveTokenPosition", "boughtCity", "builtHouseHotel", "soldHouseHotel",
                            "mortgagedCity", "redeemedCity"));
    // The owner learned the results from its answers and is not sent its own actions as events.
    EXPECT_THAT(owner.heard(), IsEmpty());
}

TEST_F(Rooms, ARefusedRequestChangesNothing)
{
    start(2);
    playTurn(1, true);
    ASSERT_TRUE(clients[1].ask(RollDice{4}));
    // Lets the events of the roll go out first; otherwise they could appear in the final check
    // that client 0 heard nothing.
    settle();
    const Ledger ledger = state().ledger;
    // The answer must have failed and be marked as refused, so another kind of failure does not
    // count. The failure is read only when there is one.
    const auto refused = [](const auto& answer) { return !answer && answer.failure().refused; };

    EXPECT_TRUE(refused(clients[0].ask(RollDice{1})));
    // Owning the city is not enough: seat 0 may not mortgage it during seat 1's turn.
    EXPECT_TRUE(refused(clients[0].ask(MortgageCity{1})));
    Client& holder = clients[1];
    EXPECT_TRUE(refused(holder.ask(RollDice{1})));
    EXPECT_TRUE(refused(holder.ask(BuyCity{7})));
    EXPECT_TRUE(refused(holder.ask(BuyCity{26})));
    EXPECT_TRUE(refused(holder.ask(MortgageCity{1})));
    EXPECT_TRUE(refused(holder.ask(BuildHouseHotel{1, 1})));
    EXPECT_TRUE(refused(holder.ask(SendTradeOffer{1, fee + 1})));
    EXPECT_TRUE(refused(holder.ask(SendTradeDecision{1, 0, 1, true})));
    EXPECT_TRUE(refused(holder.ask(SendBid{"bid", 4, 10})));
    EXPECT_EQ(state().ledger, ledger);
    EXPECT_THAT(clients[0].heard(), IsEmpty());
}

TEST_F(Rooms, AnAuctionEndsWithItsLastBidderAndSilenceIsAFold)
{
    start(4);
    ASSERT_TRUE(clients[0].ask(RollDice{4}) && clients[0].ask(InitiateAuction{4}));
    // Whoever opens the auction cannot fold before making a first bid.
    EXPECT_FALSE(clients[0].ask(SendBid{"fold", 4}));
    ASSERT_TRUE(clients[0].ask(SendBid{"bid", 4, 100}));
    // Matching the highest bid is not enough; 150 is accepted where 100 was not.
    EXPECT_FALSE(clients[1].ask(SendBid{"bid", 4, 100}));
    ASSERT_TRUE(clients[1].ask(SendBid{"bid", 4, 150}) && clients[2].ask(SendBid{"fold", 4}));
    // Seat 3 still has the bid after 10 s. By 12 s its silence counts as a fold and seat 0 is
    // asked again.
    wait(10s);
    EXPECT_EQ(clients[0].last<ReceiveBid>().nextBidder, 3);
    wait(2s);
    ASSERT_TRUE(clients[0].ask(SendBid{"fold", 4}));

    const ReceiveBid result = clients[0].last<ReceiveBid>();
    EXPECT_TRUE(result.isDone);
    // Once the auction is done, this field names the winner.
    EXPECT_EQ(result.nextBidder, 1);
    EXPECT_EQ(result.bidAmount, 150);
    EXPECT_EQ(money(1), fee - 150);
}

TEST_F(Rooms, AnOfferIsAcceptedByItsOwnerOrDeniedByTheClock)
{
    start(2);
    playTurn(1, true);
    ASSERT_TRUE(clients[1].ask(RollDice{4}) && clients[1].ask(SendTradeOffer{1, 700}));
    wait(21s);
    EXPECT_FALSE(clients[0].last<ReceiveTradeDecision>().decision);
    // The clock has already denied the offer, so accepting it now fails. A new offer can still be
    // made in the same turn, and only its 800 is paid.
    EXPECT_FALSE(clients[0].ask(SendTradeDecision{1, 700, 1, true}));

    ASSERT_TRUE(clients[1].ask(SendTradeOffer{1, 800}) &&
                clients[0].ask(SendTradeDecision{1, 800, 1, true}));
    EXPECT_TRUE(clients[1].last<ReceiveTradeDecision>().decision);
    EXPECT_EQ(state().board[1].owner, Seat::fromIndex(1));
    EXPECT_EQ(money(1), fee - 800);
}

TEST_F(Rooms, TheThirdSilentTurnIsAKickoutAndTheWinnerGetsTheFeesPaid)
{
    // The first to join gets seat 0 and so the silent turns. This test does not use start, so it
    // has to set roomId itself.
    std::ignore = connect("poor", 300).ask(JoinRoom{.roomSize = 2, .boardCountry = "world"});
    roomId = connect("rich").ask(JoinRoom{.roomSize = 2, .boardCountry = "world"})->_id;
    EXPECT_EQ(coins(clients[0]), 0);
    // In each round seat 0 lets its turn run out and seat 1 then plays, which makes two silent
    // turns; the third follows the loop.
    for (int round = 0; round < 2; ++round) {
        wait(66s);
        playTurn(2);
    }
    wait(66s);
    EXPECT_THAT(clients[0].heard(), testing::Contains("kickout"));
    EXPECT_THAT(clients[1].heard(), ElementsAre("playerBankrupted", "playerWon"));
    // The loser had only 300 to pay, so the winner gets back its own fee and 300 more, not twice
    // the fee.
    EXPECT_EQ(coins(clients[1]), 50000 + 300);
}

TEST_F(Rooms, ABankruptHolderPassesTheTurnOnceWhicheverRequestComesFirst)
{
    start(4);
    playTurn(1, true);
    for (int seat : {1, 2}) {
        ASSERT_TRUE(clients[seat].ask(PlayerBankrupt{}));
        // Seat 1 tries to pass before quitting and seat 2 only afterwards. In both cases one
        // nextTurn may follow; a second would skip a seat, which the check on the holder would
        // show.
        if (seat == 1)
            clients[seat].pass();
        std::ignore = clients[seat].ask(QuitGame{});
        clients[seat].pass();
        wait(5s);
        EXPECT_THAT(clients[0].heard(), ElementsAre("playerBankrupted", "nextTurn"));
        EXPECT_EQ(state().holder.index(), seat + 1);
    }
    EXPECT_EQ(clients[0].last<NextTurn>().syncData.ownership[1].status, "BANKRUPT");
}

TEST_F(Rooms, AReturningHolderGetsItsTurnAgainOnlyOnce)
{
    start(2);
    Client& holder = clients[0];
    // The first return gives seat 0 its turn again; after the second, the turn goes to seat 1.
    for (int expected : {0, 1}) {
        holder.redial();
        ASSERT_TRUE(holder.ask(AppInForeground{roomId, holder.secretId}));
        wait(3s);
        EXPECT_THAT(holder.heard(), ElementsAre("nextTurn"));
        EXPECT_EQ(state().holder.index(), expected);
    }
}

TEST_F(Rooms, NothingOnTheWireOpensAnotherPlayersSeat)
{
    start(2);
    playTurn(1);
    playTurn(2);
    const std::string& overheard = clients[1].everythingReceived;
    EXPECT_EQ(overheard.find(clients[0].secretId), std::string::npos);
    EXPECT_EQ(overheard.find("device-of-player0"), std::string::npos);

    clients[1].redial();
    // The player id in nextTurn is known to the whole room, so it must not open a seat the way the
    // secret id does.
    EXPECT_FALSE(clients[1].ask(AppInForeground{roomId, clients[1].last<NextTurn>().nextPlayerId}));
    EXPECT_EQ(coins(connect("player0", 999999)),
              50000 - fee); // a known player's balance is the server's
}

TEST_F(Rooms, APrivateRoomIsEnteredOnlyByItsCodeAndChatReachesOneReceiver)
{
    const JoinRoom create{.roomSize = 4, .isPrivate = true, .boardCountry = "india"};
    const auto room = connect("host").ask(create);
    JoinRoom join = create;
    join.privateRoomCode = room->privateRoomCode;
    EXPECT_EQ(join.privateRoomCode->size(), 6U);
    // A public request for the same size and board gets a different room, although the private one
    // still has free seats.
    EXPECT_NE(connect("stranger").ask(JoinRoom{.roomSize = 4, .boardCountry = "india"})->_id,
              room->_id);
    for (const char* guest : {"a", "b", "c"})
        EXPECT_EQ(connect(guest).ask(join)->_id, room->_id);
    EXPECT_FALSE(connect("late").ask(join));

    settle();
    // The receiver is a seat, not a client index. The stranger is clients[1] but sits in another
    // room, so seat 1 belongs to guest "a", which is clients[2].
    ASSERT_TRUE(clients[0].ask(SendMessage{1, "नमस्ते 😀"}));
    EXPECT_EQ(clients[2].last<NewMessage>().message, "नमस्ते 😀");
    EXPECT_THAT(clients[3].heard(), IsEmpty());
}

TEST_F(Rooms, AConnectionGetsABurstOfFiftyRequestsAndThenTwentyASecond)
{
    start(2);
    const auto accepted = [this] {
        int count = 0;
        // 100 attempts exceed both allowances, so the count shows the limit and not the number of
        // tries.
        for (int attempt = 0; attempt < 100; ++attempt)
            count += clients[0].ask(SendMessage{1, "hi"}) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(accepted(), 50);
    wait(1s);
    EXPECT_EQ(accepted(), 20);
}

} // namespace
} // namespace vendaro::server

/*
 * Plays a board game on a server through simulated devices and checks what the other players hear,
 * when they hear it and what the balances become. A test seats its players with start, arranges
 * cities and positions, then sends requests and moves time forward with wait. Money changes as
 * soon as a request is accepted, while the events are replayed to the others at the pace of the
 * token's walk. A call to heard() returns what arrived since the call before it, so the order of
 * those calls matters.
 */
#include "server_fixture.h"

#include "rules/charges.h"

namespace vendaro::server::test {
namespace {

using Moves = ServerTest;

TEST_F(Moves, ATaxIsToldAfterTheWalkAndLaterEventsWaitBehindIt)
{
    start(2);
    give(0, 1);
    devices[0].does(RollDice{3});
    EXPECT_EQ(devices[1].heard(), Names{"moveTokenPosition"});
    // The tax is already paid although the other device has only heard of the walk.
    EXPECT_EQ(money(0), fee - 500);

    devices[0].does(MortgageCity{1});
    devices[0].does(PassTurn{});
    wait(1950ms);
    EXPECT_EQ(devices[1].heard(), Names{});
    // This reaches 2000 ms after the roll. The mortgage was requested at once, yet it arrives
    // behind the tax; the turn follows 700 ms later.
    wait(50ms);
    EXPECT_EQ(devices[1].heard(), (Names{"landOnTaxableProperty", "mortgagedCity"}));
    EXPECT_EQ(devices[1].last<LandOnTaxableProperty>().reason, "WEALTH_TAX");
    EXPECT_EQ(devices[1].last<LandOnTaxableProperty>().amount, -500);

    wait(650ms);
    EXPECT_EQ(devices[1].heard(), Names{});
    wait(50ms);
    EXPECT_EQ(devices[1].heard(), Names{"nextTurn"});
    EXPECT_EQ(devices[0].heard(), Names{"nextTurn"});
}

TEST_F(Moves, StartPaysWithoutAnEvent)
{
    start(2);
    place(0, 24);
    playTurn(2);
    EXPECT_EQ(money(0), fee + 100);
    EXPECT_EQ(devices[1].heard(), (Names{"moveTokenPosition", "nextTurn"}));
}

TEST_F(Moves, TheNextTurnWaitsForTheWalkToTheRestHouse)
{
    start(2);
    place(0, 19);
    devices[0].does(RollDice{6});
    devices[0].does(PassTurn{});
    // The turn is still held after 5.3 s and has moved on by 5.8 s. PassTurn was sent at the
    // start, so the delay comes from the replay.
    wait(5300ms);
    EXPECT_EQ(holder(), 0);
    wait(500ms);
    const Ownership walker = devices[1].last<NextTurn>().syncData.ownership[0];
    // The walk ends on the square it began on, so the score has to show that START was passed.
    EXPECT_EQ(walker.tokenPosition, 19);
    EXPECT_EQ(walker.score, fee + 100 + 100) << "the card and START, but not the rest house";
}

TEST_F(Moves, APurchaseIsReplayedBeforeTheNextTurnAndThenEarnsRent)
{
    start(2);
    const vendaro_city& city = state().board[1];
    devices[0].does(RollDice{1});
    // The walk is over before the purchase, so the times below count from BuyCity: nextTurn comes
    // between 1950 and 2150 ms after it.
    wait(3s);
    devices[0].does(BuyCity{1});
    devices[0].does(PassTurn{});
    wait(1950ms);
    EXPECT_EQ(devices[1].heard(), (Names{"moveTokenPosition", "boughtCity"}));
    wait(200ms);
    EXPECT_EQ(devices[1].heard(), Names{"nextTurn"});

    playTurn(1);
    EXPECT_EQ(devices[0].last<LandOnRentableProperty>().rentAmount, city.rent);
    EXPECT_EQ(devices[0].last<LandOnRentableProperty>().ownerPlayerId, devices[0].playerId);
    EXPECT_EQ(money(0), fee - city.price + city.rent);
    EXPECT_EQ(money(1), fee - city.rent);
}

TEST_F(Moves, DealsWithTheBankCarryTheirAmountsIntoTheSnapshot)
{
    start(2);
    give(0, 2);
    give(0, 1);
    // A copy, because the deals below change the board's entry and the expected amounts come from
    // the city before them.
    const vendaro_city city = state().board[1];
    playTurn(1, {BuildHouseHotel{1, 4}, SellHouseHotel{1, 3}, MortgageCity{1}, RedeemCity{1}});

    Device& other = devices[1];
    EXPECT_EQ(devices[0].heard(), Names{"nextTurn"});
    EXPECT_EQ(other.heard(), (Names{"moveTokenPosition", "builtHouseHotel", "soldHouseHotel",
                                    "mortgagedCity", "redeemedCity", "nextTurn"}));
    const int cost = other.last<BuiltHouseHotel>().amountToBuild;
    const int refund = other.last<SoldHouseHotel>().amountToSell;
    const int redemption = other.last<RedeemedCity>().redeemAmount;
    EXPECT_EQ(cost, city.costOfHotel);
    // The whole sum is halved, not each house: at 25 a house, three give back 75 / 2 = 37, not 3 *
    // 12 = 36.
    EXPECT_EQ(refund, 3 * city.costOfEachHouse / 2);
    EXPECT_EQ(redemption, rules::redeemCost(city));

    const ReconnectionDataObject snapshot = other.last<NextTurn>().syncData;
    EXPECT_EQ(snapshot.cities[1], (City{city.name, 1, 1, 1, 0}));
    EXPECT_EQ(snapshot.cities[4].owner, -1);
    EXPECT_EQ(snapshot.ownership[0].score, fee - cost + refund + city.mortgage_value - redemption);
    // Owned cities keep the order in which they were given, 2 before 1, while the buildable ones
    // are listed ascending.
    EXPECT_EQ(snapshot.ownership[0].ownedCities, (std::vector{2, 1}));
    EXPECT_EQ(snapshot.ownership[0].readyToBuildCities, (std::vector{1, 2}));
    EXPECT_EQ(snapshot.ownership[0].cityColorCounts, CityColorCounts{.ORANGE = 2});
}

TEST_F(Moves, WrongRequestsChangeNothing)
{
    start(2);
    for (const Square square : {1, 2, 8, 9, 11})
        give(0, square);
    give(1, 7);
    place(0, 4);
    devices[0].does(BuildHouseHotel{1, 2});
    devices[0].does(MortgageCity{8});
    expectRefused(devices[0], BuyCity{4}); // stands there, but from an earlier turn
    expectRefused(devices[1], RollDice{1});
    expectRefused(devices[1], MortgageCity{7});
    expectRefused(devices[1], PassTurn{true});
    expectRefused(devices[1], PlayerBankrupt{});

    devices[0].does(RollDice{1});
    // Seat 0 has rolled and stands on 5, has two houses on 1 and has mortgaged 8. The entries
    // depend on that state, so a request that slipped through could change the outcome of those
    // after it.
    const Request impossible[] = {RollDice{1},
                                  RollDice{0},
                                  BuyCity{4},
                                  InitiateAuction{4},
                                  MortgageCity{7},
                                  MortgageCity{8},
                                  RedeemCity{9},
                                  BuildHouseHotel{1, 2},
                                  BuildHouseHotel{8, 1},
                                  BuildHouseHotel{11, 1},
                                  SellHouseHotel{1, 3},
                                  SellHouseHotel{2, 1},
                                  SendTradeOffer{1, 5},
                                  SendTradeOffer{4, 5},
                                  SendBid{"bid", 5, 9},
                                  SendMessage{2, "hi"},
                                  JoinRoom{2, false, {}, "world"},
                                  SendTradeDecision{7, 0, 0, true}};
    for (const Request& request : impossible)
        expectRefused(devices[0], request);

    setMoney(0, 0);
    const Request unaffordable[] = {BuyCity{5}, InitiateAuction{5}, RedeemCity{8},
                                    BuildHouseHotel{1, 3}, SendTradeOffer{7, 1}};
    for (const Request& request : unaffordable)
        expectRefused(devices[0], request);

    // The exact price is enough: the purchase refused at 0 now succeeds and leaves 0.
    setMoney(0, state().board[5].price);
    devices[0].does(BuyCity{5});
    EXPECT_EQ(money(0), 0);
}

} // namespace
} // namespace vendaro::server::test

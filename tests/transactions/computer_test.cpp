/*
 * Plays turns of computer seats on simulated time and checks what they decide, what it costs and
 * how long it takes. A test deals squares and money, lands the computer on a square, then waits
 * for a change or for the next seat's turn. Expected times are in seconds of game time, within a
 * common slack.
 */
#include "rules/charges.h"
#include "support/game_fixture.h"

namespace vendaro::test {
namespace {

using namespace TaxableProperties;
using Computer = GameFixture<Mode::Computer, 2>;
using TwoComputers = GameFixture<Mode::Computer, 3>;

constexpr double doneStepOnOwnSquare = 1;

TEST_F(Computer, PaysADebtLevelByLevelAndEndsItsTurnOnce)
{
    game.give(seat2, {1, 2}, 1);
    const int refund = board[1].costOfEachHouse / 2;
    // After a charge of 500 the sale of one house leaves the seat at -1, so it must go on to
    // mortgage and ends with the mortgage value less 1.
    game.setMoney(seat2, 500 - refund - 1);
    computerLandsOn(PRISON);

    EXPECT_NEAR(timeUntil([&] { return board[1].property_count == 0; }), 1.7, slack);
    EXPECT_NEAR(timeUntil([&] { return board[1].isMortgaged(); }), 3.2, slack);
    EXPECT_EQ(game.money(seat2), board[1].mortgage_value - 1);
    EXPECT_NEAR(timeUntilTurnOf(seat1), 5.2, slack);
    // The extra time would bring to light a second end of the same turn.
    device.run(20);
    EXPECT_EQ(game.onTurn(), seat1);
    EXPECT_EQ(board[2].property_count, 1);
}

TEST_F(Computer, RedeemsWhatItCanPayForAndThenDoesNothingElse)
{
    game.give(seat2, {24, 1, 2}, 1);
    game.mortgage(24);
    game.mortgage(1);
    // One dollar short for square 24, so that only square 1 can be redeemed.
    game.setMoney(seat2, rules::redeemCost(board[24]) - 1);
    computerLandsOn(2);
    EXPECT_NEAR(timeUntilTurnOf(seat1), doneStepOnOwnSquare + 6, slack);
    EXPECT_TRUE(board[24].isMortgaged());
    EXPECT_EQ(rentLabel(1), amount(board[1].rentWithOneHouse));
    EXPECT_EQ(board[1].property_count + board[2].property_count, 2);
}

TEST_F(Computer, BuildsItsHotelAtTheHousePrice)
{
    // With three levels on both squares the next one is the hotel, and the money covers it with 1
    // left.
    game.give(seat2, {1, 2}, 3);
    game.setMoney(seat2, board[1].costOfEachHouse + 1);
    computerLandsOn(2);
    EXPECT_NEAR(timeUntilTurnOf(seat1), doneStepOnOwnSquare + 6.1, slack);
    EXPECT_EQ(game.money(seat2), 1);
    EXPECT_TRUE(view.squares[1].buildings.hotel.shown());
    EXPECT_EQ(screen.taxPanel.body.text(), "computer1 has built hotel on Cairo city ");
}

TEST_F(Computer, WaitsForThePersonsAnswerToItsOffer)
{
    game.give(seat1, {1});
    game.give(seat2, {2});
    computerLandsOn(2);
    device.run(30);
    ASSERT_EQ(game.onTurn(), seat2);
    ASSERT_TRUE(panels.AcceptOrDenyTradePanel.denyButton.press());
    EXPECT_NEAR(timeUntilTurnOf(seat1), 1.5, slack);
    EXPECT_EQ(board[1].owner, seat1);
}

TEST_F(TwoComputers, TradeAMissingCityAboveItsPrice)
{
    game.give(seat3, {1});
    game.give(seat2, {2});
    computerLandsOn(2);
    // The queued draw becomes the premium over the price, hence price + 250 below.
    device.random.draws.push_back(250);
    EXPECT_NEAR(timeUntilTurnOf(seat3), doneStepOnOwnSquare + 4.5, slack);
    EXPECT_EQ(board[1].owner, seat2);
    EXPECT_EQ(game.money(seat3), 10000 + board[1].price + 250);
    EXPECT_FALSE(panels.VirtualPlayerAcceptTradePanel.shown());
}

} // namespace
} // namespace vendaro::test

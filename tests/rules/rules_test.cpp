/*
 * Checks the rules of property and money on plain data, with no screen or engine. The rules
 * functions change a Board and a Ledger together, and findInconsistency tells whether the two
 * still agree. The fixture gives each test its own copy of the first board and two seats with 1000
 * each. Costs are passed in by the caller, so many tests pass 0 to keep money out of the way.
 */
#include "common/board_tables.h"
#include "rules/charges.h"
#include "rules/holdings.h"
#include "rules/pairs.h"
#include "rules/transfers.h"

#include <gmock/gmock.h>

namespace vendaro {
namespace {

using namespace TaxableProperties;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Seat ann = Seat::fromNumber(1);
constexpr Seat bob = Seat::fromNumber(2);
constexpr CityColor orange = CityColor::CITY_COLOR_ORANGE;

struct Rules : testing::Test {
    // Squares are acquired in the order given, which decides the order of cityReadyToBuild. No
    // money is taken: after a gift of four squares and a sale at 300, the scores are 1300 and 700.
    void give(Seat seat, std::initializer_list<Square> squares)
    {
        for (Square square : squares)
            rules::acquire(board, ledger, seat, square);
    }

    int rent(Square square) const { return rules::rentInForce(board, square); }

    Board board = boardTable(0);
    Ledger ledger{2, 1000};
};

TEST(BoardTables, HaveSevenPairsAndSurviveTheRowFormat)
{
    for (int index = 0; index < boardCount; ++index) {
        const Board& board = boardTable(index);
        for (CityColor color : pairColors)
            EXPECT_EQ(rules::getCityIndexArrayByColor(board, color).size(), 2U);
        for (Square square : allSquares) {
            EXPECT_EQ(board[square].price > 0, isProperty(square));
            // A square has a pair colour exactly when it is a city, so utilities cannot form a
            // pair.
            EXPECT_EQ(isPairColor(board[square].cityColor), kindOf(square) == SquareKind::City);
            EXPECT_EQ(parseBoardRow(formatBoardRow(board[square])), board[square]);
        }
    }
    for (const char* row : {"", "Rome", "Rome,1,2", "Rome,1,2,3,4,5,6,0,0,0,x,1,1,-1,1"})
        EXPECT_FALSE(parseBoardRow(row)) << row;
}

TEST_F(Rules, RentFollowsBuildingsAndStopsWithMortgageOrBankruptcy)
{
    EXPECT_EQ(rent(1), 0);
    give(ann, {1, 2});
    // Owning both squares of the pair does not raise the rent by itself; buildings do.
    EXPECT_EQ(rent(1), board[1].rent);
    rules::build(board, ledger, 1, 2, 0);
    EXPECT_EQ(rent(1), board[1].rentWithTwoHouse);
    // The number given to build is the level to reach: 2 and then 4 makes a hotel, not six
    // buildings.
    rules::build(board, ledger, 1, 4, 0);
    EXPECT_EQ(rent(1), board[1].rentWithHotel);
    rules::mortgage(board, ledger, 1);
    EXPECT_EQ(rent(1), 0);
    rules::redeem(board, ledger, 1, 0);
    // The number given to sell is how many to take away: 4 - 1 leaves three houses. It also shows
    // that the hotel outlived the mortgage and its redemption.
    rules::sell(board, ledger, 1, 1, 0);
    EXPECT_EQ(rent(1), board[1].rentWithThreeHouse);
    rules::sellOut(board, ledger, ann);
    EXPECT_EQ(rent(1), 0);
}

TEST_F(Rules, UtilityPartnershipsAreOneSided)
{
    const auto rents = [&] { return std::array{rent(ELECTRICITY), rent(AIRWAYS), rent(RAILWAY)}; };
    const int electricity = board[ELECTRICITY].rent;
    const int airways = board[AIRWAYS].rent;
    const int railway = board[RAILWAY].rent;

    give(ann, {AIRWAYS, RAILWAY});
    give(bob, {ELECTRICITY});
    EXPECT_THAT(rents(), ElementsAre(electricity, airways, railway));
    rules::trade(board, ledger, bob, AIRWAYS, 0);
    // Airways gains from having Electricity with the same owner, but Electricity gains nothing
    // from Airways. Electricity and Railway raise each other, as the next trade shows.
    EXPECT_THAT(rents(), ElementsAre(electricity, 400, railway));
    rules::trade(board, ledger, ann, ELECTRICITY, 0);
    EXPECT_THAT(rents(), ElementsAre(400, airways, 350));
    EXPECT_EQ(ledger.ownedPropertyCountArray[bob], ColorCounts{});
}

TEST(Charges, RoundAsTheBankDoes)
{
    // The fee of a tenth is rounded by itself, with halves going to the even number: 25 gives 2.5,
    // so 2 and 27 in all; 35 gives 3.5, so 4 and 39.
    for (auto [value, cost] :
         {std::pair{25, 27}, {35, 39}, {45, 49}, {100, 110}, {123, 135}, {126, 139}})
        EXPECT_EQ(rules::redeemCost({.mortgage_value = value}), cost);

    vendaro_city city{.costOfEachHouse = 25, .costOfHotel = 90};
    // Half of 3 * 25 is 37.5, rounded down. Four buildings refund half of 4 * 25; the hotel's
    // price of 90 does not enter.
    EXPECT_EQ(rules::saleRefund(city, 3), 37);
    EXPECT_EQ(rules::saleRefund(city, 4), 50);

    // A row is the count already standing, a column the level asked for. From one house, level 4
    // costs 3 * 25 = 75, not 90. A level that is not above the standing count is priced as from
    // bare ground: with two houses, level 2 costs 50.
    const std::array<std::array<int, 4>, 5> costsByLevel = {
        {{25, 50, 75, 90}, {25, 25, 50, 75}, {25, 50, 25, 50}, {25, 50, 75, 25}, {25, 50, 75, 90}}};
    for (const auto& costs : costsByLevel) {
        for (int level = 1; level <= 4; ++level)
            EXPECT_EQ(rules::buildCost(city, level), costs[level - 1]);
        ++city.property_count;
    }
}

TEST_F(Rules, TradesBreakAndCompletePairsAndCarryBuildings)
{
    give(ann, {7, 2, 4, 1});
    // Square 4 completes the pair with 7 before square 1 completes the one with 2. Pairs are
    // listed in the order of completion, and ascending within a pair.
    EXPECT_THAT(ledger.cityReadyToBuild[ann], ElementsAre(4, 7, 1, 2));
    rules::build(board, ledger, 1, 3, 0);

    rules::trade(board, ledger, bob, 1, 300);
    EXPECT_THAT(ledger.scoreArr, ElementsAre(1300, 700));
    EXPECT_THAT(ledger.cityReadyToBuild[ann], ElementsAre(4, 7));
    EXPECT_THAT(ledger.cityReadyToBuild[bob], IsEmpty());
    EXPECT_EQ(ledger.ownedPropertyCountArray[ann][orange], 1);
    EXPECT_EQ(board[1].property_count, 3);
    // Bob holds a square with three houses, but without its partner nothing on it can be sold.
    EXPECT_FALSE(rules::ifCityAvailableForSell(board, ledger, bob));

    rules::trade(board, ledger, bob, 2, 0);
    EXPECT_EQ(ledger.ownedPropertyCountArray[bob][orange], ColorCounts::completePair);
    EXPECT_TRUE(rules::ifCityAvailableForSell(board, ledger, bob));
    EXPECT_EQ(rules::findInconsistency(board, ledger), std::nullopt);
}

TEST_F(Rules, TheConsistencyCheckSeesEachKindOfDamage)
{
    give(ann, {1, 2});
    const std::function<void(Board&, Ledger&)> damages[] = {
        [](Board& b, Ledger&) { b[1].owner = bob; },
        [](Board& b, Ledger&) { b[1].owner = Seat::fromNumber(3); },
        [](Board& b, Ledger&) { b[1].availability_status = city_status::AVAILABLE; },
        [](Board& b, Ledger&) { b[1].property_count = 2; },
        [](Board&, Ledger& l) { l.ownedPropertyCountArray[ann][orange] = 1; },
        [](Board&, Ledger& l) { l.cityReadyToBuild[ann].pop_back(); },
    };
    for (const auto& damage : damages) {
        // The pair holds copies, so one damage does not carry over into the next round.
        auto [b, l] = std::pair(board, ledger);
        damage(b, l);
        EXPECT_TRUE(rules::findInconsistency(b, l));
    }
}

} // namespace
} // namespace vendaro

/*
 * Decides what a careful player wants from the board and the ledger, without changing either. Each
 * wish walks allSquares in order and returns the first square that passes both the rule for that
 * action and a test of the seat's money. Selling and mortgaging are wished for only when the
 * balance is below zero, while building, redeeming and bidding must leave the reserve whole.
 */
#include "sim/strategy.h"

#include "rules/charges.h"
#include "rules/holdings.h"

#include <algorithm>

namespace vendaro::sim {
namespace {

constexpr int reserve = 2000;

template <class Test>
std::optional<Square> firstSquare(Test test)
{
    const auto found = std::ranges::find_if(allSquares, test);
    return found == allSquares.end() ? std::nullopt : std::optional(*found);
}

} // namespace

bool Strategy::canSpare(int amount) const
{
    return ledger.scoreArr[seat] - amount >= reserve;
}

bool Strategy::completesPair(Square square) const
{
    // Exactly one city of this colour is held already, so the square would be the second; holding
    // none or two gives false.
    return ledger.ownedPropertyCountArray[seat][board[square].cityColor] == 1;
}

bool Strategy::wantsToBuy(Square square) const
{
    // A pair is worth dipping into the reserve for. With 2500 in hand, a city at 1000 would leave
    // 1500 and is wanted only if it completes one.
    return canSpare(board[square].price) || completesPair(square);
}

std::optional<Square> Strategy::toBuildOn() const
{
    return firstSquare([this](Square square) {
        return rules::canBuildOn(board, ledger, seat, square) &&
               levelToBuild(square) > board[square].property_count;
    });
}

int Strategy::levelToBuild(Square square) const
{
    int level = property_status::HOTEL;
    // Steps down from a hotel until the cost can be spared or the present level is reached.
    // Returning the present level means that nothing can be built, which toBuildOn tests for.
    while (level > board[square].property_count &&
           !canSpare(rules::buildCost(board[square], level)))
        --level;
    return level;
}

std::optional<Square> Strategy::toSellFrom() const
{
    return firstSquare([this](Square square) {
        return ledger.scoreArr[seat] < 0 && rules::canSellFrom(board, ledger, seat, square);
    });
}

std::optional<Square> Strategy::toMortgage() const
{
    // Bare squares go first, and one with buildings only when nothing can be sold.
    const bool sparesBuildings = toSellFrom().has_value();
    return firstSquare([&](Square square) {
        return ledger.scoreArr[seat] < 0 && rules::canMortgage(board, seat, square) &&
               (!sparesBuildings || board[square].property_count == 0);
    });
}

std::optional<Square> Strategy::toRedeem() const
{
    return firstSquare([this](Square square) {
        return rules::canRedeem(board, seat, square) && canSpare(rules::redeemCost(board[square]));
    });
}

std::optional<Square> Strategy::toBidFor() const
{
    return firstSquare([this](Square square) {
        return rules::canBidFor(board, seat, square) && completesPair(square) &&
               canSpare(offerFor(square));
    });
}

int Strategy::offerFor(Square square) const
{
    return board[square].price + 200;
}

} // namespace vendaro::sim

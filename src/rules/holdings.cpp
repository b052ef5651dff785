/*
 * Decides which squares a seat may mortgage, redeem, build on, sell from or bid for, and checks
 * that board and ledger tell the same story. The counts and the yes-or-no questions run the
 * single-square tests over all squares, so a change to one test reaches both. Building and selling
 * rely on the ledger's ready-to-build lists, while the other tests read the board alone. The
 * consistency check rebuilds those lists from the board and compares.
 */
#include "rules/holdings.h"

#include "rules/pairs.h"
#include "rules/transfers.h"

#include <algorithm>

namespace vendaro::rules {
namespace {

// Runs through all squares even when the caller asks only whether there is one.
template <class Test>
int countSquares(Test test)
{
    return static_cast<int>(std::ranges::count_if(allSquares, test));
}

// The owner is not compared: standing in the seat's ready list implies it, which holds only while
// ledger and board agree.
bool isBuildable(const Board& board, const Ledger& ledger, Seat seat, Square square)
{
    const auto& ready = ledger.cityReadyToBuild[seat];
    return board[square].earnsRent() && std::ranges::find(ready, square) != ready.end();
}

std::optional<std::string> findInconsistency(const vendaro_city& city, Square square,
                                             const Ledger& ledger)
{
    // Equal answers are the fault: for sale with an owner, or not for sale without one.
    if (city.isForSale() == city.owner.has_value())
        return "its status does not fit its owner";
    if (city.owner && (!isProperty(square) || !ledger.scoreArr.has(*city.owner)))
        return "it cannot have this owner";
    // Only an owned city may have levels; any other square must stay at 0.
    const bool takesBuildings = kindOf(square) == SquareKind::City && city.owner;
    if (city.property_count < 0 ||
        city.property_count > (takesBuildings ? property_status::HOTEL : 0))
        return "it cannot have this level";
    // Comes after the range check, so only a valid level is converted.
    if (city.build_status != buildStatusOf(city.property_count))
        return "its build status does not fit its level";
    return std::nullopt;
}

// Rebuilds the seat's lists and counts in an empty ledger, adding its squares one by one in board
// order, and compares the result with the real ledger.
std::optional<std::string> findInconsistency(const Board& board, const Ledger& ledger, Seat seat)
{
    Ledger derived(ledger.scoreArr.size(), 0);
    for (Square square : allSquares) {
        if (board[square].owner == seat) {
            derived.ownerPropertyArray[seat].push_back(square);
            checkIfOwnerHasSameColorCity(board, derived, seat, square);
        }
    }
    // The order of the list is free but duplicates count: 5, 3 fits 3, 5, while 3, 3 does not.
    if (!std::ranges::is_permutation(ledger.ownerPropertyArray[seat],
                                     derived.ownerPropertyArray[seat]))
        return "its list of squares does not fit the board";
    if (ledger.ownedPropertyCountArray[seat] != derived.ownedPropertyCountArray[seat])
        return "its colour counts do not fit the board";
    if (!std::ranges::is_permutation(ledger.cityReadyToBuild[seat], derived.cityReadyToBuild[seat]))
        return "its ready-to-build list does not fit the board";
    return std::nullopt;
}

} // namespace

bool canMortgage(const Board& board, Seat seat, Square square)
{
    // A square without an owner equals no seat, so it fails here.
    return board[square].owner == seat && board[square].earnsRent();
}

bool canRedeem(const Board& board, Seat seat, Square square)
{
    return board[square].owner == seat && board[square].isMortgaged();
}

bool canBuildOn(const Board& board, const Ledger& ledger, Seat seat, Square square)
{
    return isBuildable(board, ledger, seat, square) &&
           board[square].build_status != build_status::DEVELOPED;
}

bool canSellFrom(const Board& board, const Ledger& ledger, Seat seat, Square square)
{
    return isBuildable(board, ledger, seat, square) && board[square].property_count > 0;
}

bool canBidFor(const Board& board, Seat buyer, Square square)
{
    const vendaro_city& city = board[square];
    // An empty owner also differs from `buyer`, so the status tests are needed to keep unowned
    // squares out.
    return (city.earnsRent() || city.isMortgaged()) && city.owner != buyer;
}

int getCountOfPropertyOfCurrentplayer(const Board& board, Seat seat)
{
    return countSquares([&](Square square) { return board[square].owner == seat; });
}

int getCountOfMortgagedPropertyByPlayer(const Board& board, Seat seat)
{
    return countSquares([&](Square square) { return canRedeem(board, seat, square); });
}

int getCountOfTradeOfProperty(const Board& board, Seat seat)
{
    return countSquares([&](Square square) { return canBidFor(board, seat, square); });
}

bool ifCityAvailableForSell(const Board& board, const Ledger& ledger, Seat seat)
{
    return countSquares([&](Square square) { return canSellFrom(board, ledger, seat, square); }) >
           0;
}

bool hasSquareToBuildOn(const Board& board, const Ledger& ledger, Seat seat)
{
    return countSquares([&](Square square) { return canBuildOn(board, ledger, seat, square); }) > 0;
}

bool hasSquareToMortgage(const Board& board, Seat seat)
{
    return countSquares([&](Square square) { return canMortgage(board, seat, square); }) > 0;
}

Seat richestSeat(const Ledger& ledger)
{
    // On a tie the first seat wins: scores of 500, 900 and 900 give index 1. The ledger must have
    // at least one seat.
    const auto richest = std::ranges::max_element(ledger.scoreArr);
    return Seat::fromIndex(static_cast<int>(richest - ledger.scoreArr.begin()));
}

std::optional<std::string> findInconsistency(const Board& board, const Ledger& ledger)
{
    // Squares go first: once every owner is known to be a seat of the ledger, the loop over the
    // seats covers every owned square. Only the first fault is reported.
    for (Square square : allSquares)
        if (const auto fault = findInconsistency(board[square], square, ledger))
            return "square " + std::to_string(square) + ": " + *fault;
    for (Seat seat : ledger.seats())
        if (const auto fault = findInconsistency(board, ledger, seat))
            return "seat " + std::to_string(seat.number()) + ": " + *fault;
    return std::nullopt;
}

} // namespace vendaro::rules

/*
 * Keeps a seat's colour counts and its ready-to-build list in step. The second city of a colour
 * puts both its squares on the list, and giving one up takes both off again. Owners are not looked
 * at here, so the caller must report a change of hands exactly once.
 */
#include "rules/pairs.h"

namespace vendaro::rules {
namespace {

constexpr int citiesInPair = 2;

void updateOwnedPropertyCountArrayByColor(const Board& board, CityColor color, int& count,
                                          std::vector<Square>& readyToBuild)
{
    // A count already marked complete is left alone. Otherwise 0 becomes 1 and stops here, while 1
    // becomes 2 and goes on to list the pair.
    if (count == ColorCounts::completePair || ++count < citiesInPair)
        return;
    if (readyToBuild.size() == 1) // half a pair is a left-over
        readyToBuild.clear();
    for (Square square : getCityIndexArrayByColor(board, color))
        readyToBuild.push_back(square);
    count = ColorCounts::completePair;
}

void popBackFromCityReadyToBuild(const Board& board, CityColor color,
                                 std::vector<Square>& readyToBuild)
{
    std::erase_if(readyToBuild, [&](Square square) { return board[square].cityColor == color; });
}

} // namespace

std::vector<Square> getCityIndexArrayByColor(const Board& board, CityColor color)
{
    std::vector<Square> squares;
    for (Square square : allSquares)
        if (board[square].cityColor == color)
            squares.push_back(square);
    return squares;
}

void checkIfOwnerHasSameColorCity(const Board& board, Ledger& ledger, Seat seat, Square square)
{
    const CityColor color = board[square].cityColor;
    if (isPairColor(color))
        updateOwnedPropertyCountArrayByColor(board, color,
                                             ledger.ownedPropertyCountArray[seat][color],
                                             ledger.cityReadyToBuild[seat]);
}

void uncountCity(const Board& board, Ledger& ledger, Seat seat, Square square)
{
    const CityColor color = board[square].cityColor;
    if (!isPairColor(color))
        return;
    int& count = ledger.ownedPropertyCountArray[seat][color];
    if (count == ColorCounts::completePair) {
        // The marker becomes a plain 2 again, so that the subtraction below leaves 1 for the city
        // that stays.
        count = citiesInPair;
        popBackFromCityReadyToBuild(board, color, ledger.cityReadyToBuild[seat]);
    }
    --count;
}

} // namespace vendaro::rules

#pragma once

#include "common/city.h"

#include <string_view>

/// What things cost and pay. Nothing here changes the game.
namespace vendaro::rules {

/// What another seat pays for landing on the square: 0 unless it is owned, unmortgaged and in play.
int rentInForce(const Board& board, Square square);

/// What a stop on a tax or card square does.
struct TaxOutcome {
    int amount; ///< from the bank to the player; below 0 the player pays
    std::string_view messageKey;
    bool goesToRestHouse = false;
};

/// The outcome on one of the eight tax and card squares after a roll of `dieValue` (1 to 6).
TaxOutcome taxOutcome(Square square, int dieValue);

/// The mortgage value and a tenth of it, an exact half rounded to the even neighbour.
int redeemCost(const vendaro_city& city);

/// What a person pays to raise the city to `level`: the house price for each level, but the hotel
/// price for a hotel on an empty city. A level that stands already is quoted as on an empty city.
int buildCost(const vendaro_city& city, int level);

/// What the bank pays for `levels` buildings: half the house price each, rounded down in all.
int saleRefund(const vendaro_city& city, int levels);

} // namespace vendaro::rules

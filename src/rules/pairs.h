#pragma once

#include "common/ledger.h"

#include <vector>

/// The bookkeeping of colour pairs: who holds how many of a colour, and where they may build.
namespace vendaro::rules {

/// The squares of one colour in board order.
std::vector<Square> getCityIndexArrayByColor(const Board& board, CityColor color);

/// Counts a square that `seat` has just acquired. The second city of a pair makes both buildable.
void checkIfOwnerHasSameColorCity(const Board& board, Ledger& ledger, Seat seat, Square square);

/// Takes a square that `seat` has just given up out of its counts, breaking up a complete pair.
void uncountCity(const Board& board, Ledger& ledger, Seat seat, Square square);

} // namespace vendaro::rules

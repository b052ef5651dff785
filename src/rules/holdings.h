#pragma once

#include "common/ledger.h"

#include <optional>
#include <string>

/// What a seat has, and what it may do with it. None of these looks at the seat's money.
namespace vendaro::rules {

bool canMortgage(const Board& board, Seat seat, Square square);
bool canRedeem(const Board& board, Seat seat, Square square);

/// The square is in a complete pair of the seat, in play, unmortgaged and without a hotel.
bool canBuildOn(const Board& board, const Ledger& ledger, Seat seat, Square square);

/// The square is in a complete pair of the seat, in play, unmortgaged and built on.
bool canSellFrom(const Board& board, const Ledger& ledger, Seat seat, Square square);

/// The square is another seat's and in play, mortgaged or not.
bool canBidFor(const Board& board, Seat buyer, Square square);

int getCountOfPropertyOfCurrentplayer(const Board& board, Seat seat);
int getCountOfMortgagedPropertyByPlayer(const Board& board, Seat seat);
int getCountOfTradeOfProperty(const Board& board, Seat seat);
bool ifCityAvailableForSell(const Board& board, const Ledger& ledger, Seat seat);
bool hasSquareToBuildOn(const Board& board, const Ledger& ledger, Seat seat);
bool hasSquareToMortgage(const Board& board, Seat seat);

/// The first seat with the highest balance.
Seat richestSeat(const Ledger& ledger);

/// Checks that squares, owned lists, colour counts and ready-to-build lists agree. Gives the first
/// disagreement in words, or nothing when all is well.
std::optional<std::string> findInconsistency(const Board& board, const Ledger& ledger);

} // namespace vendaro::rules

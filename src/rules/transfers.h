#pragma once

#include "common/ledger.h"

/// The moves that change money and squares. The caller has made sure that the move is allowed
/// (see holdings.h) and names the amount (see charges.h); a payment is always taken in full.
namespace vendaro::rules {

constexpr build_status buildStatusOf(int level)
{
    if (level == property_status::ONLY_CITY)
        return build_status::UNDEVELOPED;
    return level == property_status::HOTEL ? build_status::DEVELOPED : build_status::DEVELOPING;
}

/// Moves money from one seat to another.
void pay(Ledger& ledger, Seat payer, Seat receiver, int amount);

/// Gives an unowned square to `seat`. No money moves.
void acquire(Board& board, Ledger& ledger, Seat seat, Square square);

/// Sells an unowned square to `seat` for its price or a winning bid.
void purchase(Board& board, Ledger& ledger, Seat seat, Square square, int price);

/// Mortgages a square, buildings and all, and pays its owner the mortgage value.
void mortgage(Board& board, Ledger& ledger, Square square);

/// Lifts a mortgage at its owner's cost.
void redeem(Board& board, Ledger& ledger, Square square, int cost);

/// Raises a city to `level` at its owner's cost.
void build(Board& board, Ledger& ledger, Square square, int level, int cost);

/// Takes `levels` buildings off a city and refunds its owner.
void sell(Board& board, Ledger& ledger, Square square, int levels, int refund);

/// Hands a square to `buyer`, who pays its owner. Mortgage and buildings go with it.
void trade(Board& board, Ledger& ledger, Seat buyer, Square square, int amount);

/// Puts every square of a bankrupt seat out of play. Owner, buildings and lists stay as they are.
void sellOut(Board& board, const Ledger& ledger, Seat seat);

} // namespace vendaro::rules

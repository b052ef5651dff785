/*
 * Applies changes of money, ownership, mortgages and buildings to the board and the ledger.
 * Squares change hands through one shared path, which sets the owner, extends the seat's list and
 * updates its colour counts. Amounts are applied as given, without a look at the balance.
 */
#include "rules/transfers.h"

#include "rules/holdings.h"
#include "rules/pairs.h"

namespace vendaro::rules {
namespace {

int& ownersMoney(const vendaro_city& city, Ledger& ledger)
{
    return ledger.scoreArr[city.owner.value()];
}

void setLevel(vendaro_city& city, int level)
{
    city.property_count = level;
    city.build_status = buildStatusOf(level);
}

void handOver(Board& board, Ledger& ledger, Seat seat, Square square)
{
    board[square].owner = seat;
    ledger.ownerPropertyArray[seat].push_back(square);
    checkIfOwnerHasSameColorCity(board, ledger, seat, square);
    // The check takes in the whole board and ledger, so lists and counts must be up to date by
    // now. It runs only in builds with assertions on.
    assert(!findInconsistency(board, ledger));
}

} // namespace

void pay(Ledger& ledger, Seat payer, Seat receiver, int amount)
{
    // The payer may end below zero: a balance of 30 less 50 leaves -20.
    ledger.scoreArr[payer] -= amount;
    ledger.scoreArr[receiver] += amount;
}

void acquire(Board& board, Ledger& ledger, Seat seat, Square square)
{
    board[square].availability_status = city_status::UNAVAILABLE;
    handOver(board, ledger, seat, square);
}

void purchase(Board& board, Ledger& ledger, Seat seat, Square square, int price)
{
    ledger.scoreArr[seat] -= price;
    acquire(board, ledger, seat, square);
}

void mortgage(Board& board, Ledger& ledger, Square square)
{
    board[square].availability_status = city_status::MORTGAGE;
    ownersMoney(board[square], ledger) += board[square].mortgage_value;
}

void redeem(Board& board, Ledger& ledger, Square square, int cost)
{
    board[square].availability_status = city_status::UNAVAILABLE;
    ownersMoney(board[square], ledger) -= cost;
}

void build(Board& board, Ledger& ledger, Square square, int level, int cost)
{
    setLevel(board[square], level);
    ownersMoney(board[square], ledger) -= cost;
}

void sell(Board& board, Ledger& ledger, Square square, int levels, int refund)
{
    setLevel(board[square], board[square].property_count - levels);
    ownersMoney(board[square], ledger) += refund;
}

void trade(Board& board, Ledger& ledger, Seat buyer, Square square, int amount)
{
    const Seat owner = board[square].owner.value();
    pay(ledger, buyer, owner, amount);
    // The former owner's list and count must let go of the square before handOver, whose check
    // would otherwise find it with two seats.
    std::erase(ledger.ownerPropertyArray[owner], square);
    uncountCity(board, ledger, owner, square);
    handOver(board, ledger, buyer, square);
}

void sellOut(Board& board, const Ledger& ledger, Seat seat)
{
    // The seat's list alone decides which squares go, so it must still be filled when this runs.
    for (Square square : ledger.ownerPropertyArray[seat])
        board[square].availability_status = city_status::SOLD_OUT;
}

} // namespace vendaro::rules

/*
 * Checks the moves of the seat on turn, applies them to the game state at once and queues the
 * events that the other seats replay. Each makeMove() makes its checks before it changes anything,
 * so a refused request leaves the state and the outbox untouched. A roll moves the token and then
 * settles tax or rent on the square it reaches; the other moves are deals with the bank, told
 * through tellDeal(). The times that post() returns decide when follow-up events may go out and
 * how long the devices count as busy.
 */
#include "server/rooms/moves.h"

#include "protocol/tax_reasons.h"
#include "rules/charges.h"
#include "rules/holdings.h"
#include "rules/movement.h"
#include "rules/transfers.h"
#include "server/refusal.h"

namespace vendaro::server {
namespace {

using namespace protocol;

// The other devices' replay of a roll, counted from "moveTokenPosition".
constexpr Duration walkEnded = 2s;
constexpr Duration tokensLaidOut = 2700ms;

// Their replay of the walk to the rest house, at 30 frames per second or more.
constexpr Duration walkPerSquare = 170ms;
constexpr Duration walkMargin = 200ms;

// Moves the holder's token and credits the START bonus. The bonus test needs the old square, so it
// runs before `position`, a reference into the standing, is overwritten.
void walkTo(GameState& state, Square destination)
{
    Square& position = state.standings[state.holder].position;
    if (rules::passesStart(position, destination))
        state.ledger.scoreArr[state.holder] += rules::startBonus;
    position = destination;
}

void payTax(GameState& state, Outbox& outbox, Square square, int die, Time landedAt)
{
    const Seat seat = state.holder;
    const rules::TaxOutcome outcome = rules::taxOutcome(square, die);
    // The amount is added, so a charge has to come as a negative number. No balance is checked
    // here, so the score can fall below zero.
    state.ledger.scoreArr[seat] += outcome.amount;
    const Time toldAt = outbox.post(
        Audience::allBut(seat),
        [&](const RosterView& view) {
            return LandOnTaxableProperty{view.id(seat), seat.index(), die, outcome.amount,
                                         std::string(taxReasonOf(square))};
        },
        landedAt);

    if (outcome.goesToRestHouse) {
        // Adding squareCount keeps the left side of % from going negative when the rest house lies
        // behind: from 3 squares past it, the walk is squareCount - 3. A walk of 6 squares keeps
        // the devices busy until 6 * 170 + 200 = 1220 ms after the tax event.
        const int squares = (TaxableProperties::REST_HOUSE - square + squareCount) % squareCount;
        walkTo(state, TaxableProperties::REST_HOUSE);
        outbox.busyUntil(toldAt + squares * walkPerSquare + walkMargin);
    }
}

void payRent(GameState& state, Outbox& outbox, Square square, Time landedAt)
{
    // The square must have an owner, since the optional is dereferenced. The rent is settled now,
    // while its event waits until the token has landed on the other devices.
    const Seat seat = state.holder;
    const Seat owner = *state.board[square].owner;
    const int rent = rules::rentInForce(state.board, square);
    rules::pay(state.ledger, seat, owner, rent);
    outbox.post(
        Audience::allBut(seat),
        [&](const RosterView& view) {
            return LandOnRentableProperty{view.id(seat), seat.index(), owner.index(), rent,
                                          view.id(owner)};
        },
        landedAt);
}

/// Tells the other seats of a deal between the holder and the bank.
template <class DealEvent, class... Details>
Time tellDeal(const GameState& state, Outbox& outbox, Square square, Details... details)
{
    const Seat seat = state.holder;
    return outbox.post(Audience::allBut(seat), [&](const RosterView& view) {
        // The details follow the square in the order given, so they must match the last fields of
        // DealEvent.
        return DealEvent{view.id(seat), seat.index(), square, details...};
    });
}

} // namespace

void makeMove(GameState& state, Outbox& outbox, const RollDice& request)
{
    require(!state.hasRolled, alreadyRolled);
    const Seat seat = state.holder;
    const int die = request.diceValue;
    const Square square = rules::advance(state.standings[seat].position, die);

    state.hasRolled = true;
    walkTo(state, square);
    const Time toldAt = outbox.post(Audience::allBut(seat), [&](const RosterView& view) {
        return MoveTokenPosition{die, square, seat.index(), view.id(seat)};
    });
    // With the roll told at 10.0 s, a tax or rent event goes out at 12.0 s at the earliest, and
    // the devices count as busy until at least 12.7 s.
    outbox.busyUntil(toldAt + tokensLaidOut);

    // Any START bonus has been credited by now. An empty owner also compares unequal to `seat`, so
    // it is earnsRent() that has to keep unowned squares out of payRent().
    const vendaro_city& city = state.board[square];
    if (kindOf(square) == SquareKind::TaxOrCard)
        payTax(state, outbox, square, die, toldAt + walkEnded);
    else if (isProperty(square) && city.earnsRent() && city.owner != seat)
        payRent(state, outbox, square, toldAt + walkEnded);
}

void makeMove(GameState& state, Outbox& outbox, const BuyCity& request)
{
    const Square square = request.cityIndex;
    const int price = state.board[square].price;
    requireLandedOnUnsold(state, square);
    requireMoney(state, state.holder, price);

    rules::purchase(state.board, state.ledger, state.holder, square, price);
    outbox.busyUntil(tellDeal<BoughtCity>(state, outbox, square) + purchaseReplay);
}

void makeMove(GameState& state, Outbox& outbox, const MortgageCity& request)
{
    const Square square = request.cityIndex;
    require(rules::canMortgage(state.board, state.holder, square), cannotMortgage);

    rules::mortgage(state.board, state.ledger, square);
    tellDeal<MortgagedCity>(state, outbox, square);
}

void makeMove(GameState& state, Outbox& outbox, const RedeemCity& request)
{
    const Square square = request.cityIndex;
    const int cost = rules::redeemCost(state.board[square]);
    require(rules::canRedeem(state.board, state.holder, square), cannotRedeem);
    requireMoney(state, state.holder, cost);

    rules::redeem(state.board, state.ledger, square, cost);
    tellDeal<RedeemedCity>(state, outbox, square, cost);
}

void makeMove(GameState& state, Outbox& outbox, const BuildHouseHotel& request)
{
    const Square square = request.cityIndex;
    const int level = request.houseToBuild;
    require(rules::canBuildOn(state.board, state.ledger, state.holder, square), cannotBuild);
    // `level` is the level to reach, not the number to add: with a property_count of 2, a request
    // for 2 is refused and one for 3 passes.
    require(level > state.board[square].property_count, alreadyBuilt);
    const int cost = rules::buildCost(state.board[square], level);
    requireMoney(state, state.holder, cost);

    rules::build(state.board, state.ledger, square, level, cost);
    tellDeal<BuiltHouseHotel>(state, outbox, square, level, cost);
}

void makeMove(GameState& state, Outbox& outbox, const SellHouseHotel& request)
{
    const Square square = request.cityIndex;
    const int levels = request.houseToSell;
    require(rules::canSellFrom(state.board, state.ledger, state.holder, square), cannotSell);
    require(levels <= state.board[square].property_count, fewerBuildings);

    // Here the request counts the levels to take off, unlike in building. The refund is worked out
    // before sell() changes the city.
    const int refund = rules::saleRefund(state.board[square], levels);
    rules::sell(state.board, state.ledger, square, levels, refund);
    tellDeal<SoldHouseHotel>(state, outbox, square, levels, refund);
}

void requireLandedOnUnsold(const GameState& state, Square square)
{
    require(state.hasRolled && state.standings[state.holder].position == square, notLandedThere);
    require(isProperty(square) && state.board[square].isForSale(), notForSale);
}

void requireMoney(const GameState& state, Seat seat, int amount)
{
    // An amount equal to the balance passes.
    require(amount <= state.money(seat), notEnoughMoney);
}

} // namespace vendaro::server

/*
 * Decides what a stop on a property leads to. A square for sale brings a refusal, an auction or
 * the buy panel, one that earns rent for another seat is paid for, and otherwise only Done
 * follows. Where the step finishes here, DoneStep takes over after a delay that outlasts the
 * message or the flying notes.
 */
#include "game_screen/landing.h"

#include "game_screen/buy_cards.h"
#include "game_screen/done_step.h"
#include "game_screen/messages.h"
#include "game_screen/money_animation.h"
#include "game_screen/offline_auction.h"
#include "game_screen/purchase.h"
#include "rules/charges.h"
#include "rules/transfers.h"

namespace vendaro {
namespace {

constexpr double doneAfterNothing = 1;
constexpr double doneAfterRent = 2.6;
constexpr double doneAfterRefusal = 2.85;

} // namespace

void Landing::getPropertyAvaibility(Square square, Seat seat)
{
    const vendaro_city& city = board()[square];
    if (city.isForSale())
        offerForSale(square, seat);
    else if (city.earnsRent() && city.owner != seat)
        payRent(square, seat);
    else
        instance<DoneStep>().renderDoneLayout(doneAfterNothing);
}

void Landing::payRent(Square square, Seat payer)
{
    // Dereferenced unchecked, so this may be called only for a square that has an owner.
    const Seat owner = *board()[square].owner;
    const int rent = rules::rentInForce(board(), square);
    // May take the payer below zero: 100 less a rent of 140 leaves -40, a debt. A balance of
    // exactly 0 is no debt, and Done follows as usual.
    rules::pay(ledger(), payer, owner, rent);

    // Decided first: a computer's first debt step runs at once, and may clear the debt.
    const bool isInDebt = balance(payer) < 0;
    instance<MoneyAnimation>().showPayment(payer, owner, rent);
    if (isInDebt)
        instance<DoneStep>().leaveTurnToDebt();
    else
        instance<DoneStep>().renderDoneLayout(doneAfterRent);
}

void Landing::offerForSale(Square square, Seat seat)
{
    if (balance(seat) <= 0) {
        instance<Messages>().renderMessageLayout(
            "Don't have enough money, to buy or auction the city");
        instance<DoneStep>().renderDoneLayout(doneAfterRefusal);
    } else if (isComputer(seat) && balance(seat) < board()[square].price) {
        // With 150 and a price of 200 a computer auctions the city, and with 200 it buys. A person
        // with 150 still gets the buy panel.
        instance<OfflineAuction>().openForComputer();
    } else {
        instance<BuyCards>().renderBuyPanel(square);
        if (isComputer(seat))
            instance<Purchase>().BuyBtnclicked();
    }
}

} // namespace vendaro

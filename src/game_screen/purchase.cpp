/*
 * Carries out a purchase: the square changes hands at once, while the marker and the done step
 * follow at the times set for a person or a computer. A person's card closes and the money moves
 * in the same call. A computer pays later through `pay`, and until then `pendingDebit_` holds the
 * price for `pendingDebit` to report.
 */
#include "game_screen/purchase.h"

#include "game_screen/buy_cards.h"
#include "game_screen/done_step.h"
#include "game_screen/money_animation.h"
#include "game_screen/owner_markers.h"
#include "online/online_game_playe_script.h"
#include "rules/transfers.h"

namespace vendaro {
namespace {

struct PurchaseTimes {
    double cardsClose;
    double moneyLeaves;
    MarkerTimes marker;
    double doneStep;
};

constexpr PurchaseTimes personTimes{0, 0, {.shows = 2.5, .flies = 3.4, .sounds = 3.95}, 4.5};
constexpr PurchaseTimes computerTimes{2.0, 2.2, {.shows = 4.8, .flies = 5.5, .sounds = 5.2}, 5.8};

} // namespace

void Purchase::BuyBtnclicked()
{
    BuyCards& cards = instance<BuyCards>();
    const Seat seat = seatOnTurn();
    const Square square = cards.BuycityIndex;
    const int price = board()[square].price;
    const PurchaseTimes& at = isComputer(seat) ? computerTimes : personTimes;

    if (!board()[square].isForSale()) { // the server has given it away under the open card
        cards.passBtnclicked();
        return;
    }

    playClick();
    rules::acquire(board(), ledger(), seat, square);
    if (isComputer(seat)) {
        // The square is already owned but the balance stays whole until `pay` runs, 2.2 later, so
        // the price is noted for whoever asks in between.
        pendingDebit_ = price;
        after(at.cardsClose, [&cards] { cards.close(); });
        after(at.moneyLeaves, [this, seat, price] { pay(seat, price); });
    } else {
        cards.close();
        pay(seat, price);
    }
    instance<OwnerMarkers>().bringHome(square, at.marker);
    instance<DoneStep>().renderDoneLayout(at.doneStep);

    if (isOnline())
        OnlineGamePlayeScript(engine()).buyCity(square);
}

void Purchase::pay(Seat seat, int price)
{
    // Cleared along with the debit, so the price is not counted twice.
    pendingDebit_ = 0;
    instance<MoneyAnimation>().settleWithBank(seat, -price);
    instance<MoneyAnimation>().flyToBank(seat, price);
}

} // namespace vendaro

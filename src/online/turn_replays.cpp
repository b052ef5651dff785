/*
 * Carries out on this device's board and ledger what other seats did in their turns, and starts
 * the panels, messages and animations that go with it. A purchase takes two steps: its event opens
 * the buy panel and stores a pending purchase, then a timer or an earlier catchUp() puts it into
 * effect. The other handlers act at once, and the bankruptcy handler first settles what is
 * pending.
 */
#include "online/turn_replays.h"

#include "board/game_conroller.h"
#include "board/online_turns.h"
#include "board/rolling_dice.h"
#include "game_screen/bankruptcy.h"
#include "game_screen/board_dimming.h"
#include "game_screen/buy_cards.h"
#include "game_screen/game_over.h"
#include "game_screen/messages.h"
#include "game_screen/money_animation.h"
#include "game_screen/owner_markers.h"
#include "game_screen/tax_squares.h"
#include "game_screen/ui_manager.h"
#include "home/player_text.h"
#include "protocol/tax_reasons.h"
#include "rules/transfers.h"

namespace vendaro {
namespace {

// Counted from the purchase event. The times below start only when the purchase takes effect, so
// one that is not hurried is paid for 0.5 + 1.5 = 2 after its event.
constexpr double purchaseTakesEffect = 0.5;

// From that moment:
constexpr double buyerPays = 1.5;
constexpr MarkerTimes markerTimes{.shows = 3.8, .flies = 4.5, .sounds = 4.8};

} // namespace

void TurnReplays::OnMoveTokebnPosition(int dicevalue, Seat seat)
{
    instance<RollingDice>().onlineRollDice(dicevalue, seat);
}

void TurnReplays::OnCityPurchahed(Seat seat, Square square)
{
    // purchase_ has room for one purchase, so an earlier one is settled before it can be
    // overwritten. The sale check below then sees its result too.
    catchUp();
    if (!isProperty(square) || !board()[square].isForSale()) {
        qWarning("Dropped a purchase: square %d is not for sale", square);
        return;
    }
    instance<BuyCards>().renderBuyPanel(square);
    // The turn serial lets catchUp() tell whether the turn has moved on since the event.
    purchase_ = {seat, square, instance<GameConroller>().turnSerial()};
    afterInTurn(purchaseTakesEffect, [this] { catchUp(); });
}

void TurnReplays::catchUp()
{
    // Emptying purchase_ before acting keeps a purchase from being applied twice: the timer that
    // fires after an early call finds nothing, unless a newer purchase has been stored.
    const auto purchase = std::exchange(purchase_, std::nullopt);
    // A purchase from an earlier turn, or of a square no longer for sale, is dropped without a
    // message.
    if (purchase && purchase->turnSerial == instance<GameConroller>().turnSerial() &&
        board()[purchase->square].isForSale())
        onlinePlayer_displayBoughtCityByOtherPlayer(purchase->square, purchase->seat);
}

void TurnReplays::onlinePlayer_displayBoughtCityByOtherPlayer(Square square, Seat seat)
{
    rules::acquire(board(), ledger(), seat, square);
    instance<GameConroller>().setBankPopUpactive(
        nameInSentence(nameOf(seat)) + " has bought " + nameOf(square) + '.', true);
    instance<OwnerMarkers>().bringHome(square, markerTimes);
    // The price is copied when the purchase takes effect, and the delayed payment uses that copy.
    // For a price of 200 the buyer is settled with -200 while 200 flies to the bank.
    afterInTurn(buyerPays, [this, seat, price = board()[square].price] {
        instance<BuyCards>().close();
        instance<MoneyAnimation>().settleWithBank(seat, -price);
        instance<MoneyAnimation>().flyToBank(seat, price);
    });
}

void TurnReplays::onlinePlayer_LandsOnTaxableProperty(const QString& currentPlayerId, Seat seat,
                                                      int dicevalue, int taxAmount,
                                                      std::string_view taxReason)
{
    if (currentPlayerId == record().currentPlayer.player_Id)
        return;
    const std::optional<Square> square = protocol::squareOfTaxReason(taxReason);
    if (!square) { // any other reason counts as START, which has no message and moves no money
        instance<Messages>().showSquareMessage({}, TaxableProperties::START);
        return;
    }
    // The local rules supply the outcome, but its amount normally gives way to the one received. A
    // COMMUNITY_CHEST with die 4 and a taxAmount of 150 ends with 150, while one with die 1 keeps
    // the amount from the rules.
    rules::TaxOutcome outcome = rules::taxOutcome(*square, dicevalue);
    if (*square != TaxableProperties::COMMUNITY_CHEST || dicevalue != 1) // that card's sum is fixed
        outcome.amount = taxAmount;
    instance<TaxSquares>().apply(*square, seat, outcome);
}

void TurnReplays::onlinePlayer_LandsOnRentableProperty(Seat owner, Seat payer, int rentAmount)
{
    instance<GameConroller>().setBankPopUpactive(
        nameInSentence(nameOf(payer)) + " has paid rent to " + nameInSentence(nameOf(owner)) + '.',
        false);
    // The rent is taken as received and not worked out again from the board.
    rules::pay(ledger(), payer, owner, rentAmount);
    instance<MoneyAnimation>().showPayment(payer, owner, rentAmount);
}

void TurnReplays::setCitiesSoldOutWhenDeclaredBankrupt_onLine(Seat seat)
{
    // The pending purchase may be this seat's own, so it is settled before takeOutOfPlay(). Left
    // waiting, it could take effect for a seat that is already out.
    catchUp();
    // When a waiting seat leaves, no "nextTurn" follows that would start the timer again.
    if (seat == seatOnTurn())
        instance<OnlineTurns>().isPutturnIndicator = false;
    instance<Bankruptcy>().takeOutOfPlay(seat);
    instance<BoardDimming>().setBankRuptImage_Oppacity();
    // The server names this device's own seat only when it has taken the seat out by itself.
    if (getIsCurrentPlayer(seat) && !instance<uiManager>().isGameOver())
        instance<GameOver>().showBankruptPanelAndLeave();
}

void TurnReplays::setWinner_onLine(Seat winner)
{
    instance<GameOver>().renderWinnerLayout(winner);
}

} // namespace vendaro

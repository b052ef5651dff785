/*
 * Gets the seat on turn out of debt. A run reads the balance: at zero or more it gives Done back;
 * below zero it closes what is open and then either hints at mortgaging and selling or, if the
 * action bar finds neither possible, offers bankruptcy. Runs come directly or delayed within the
 * turn, and hidePanel() clears the hints once another panel takes over. ValidateScore() makes a
 * similar choice for a computer, without any panel.
 */
#include "transactions/debt_flow.h"

#include "board/board_view.h"
#include "game_screen/bankruptcy.h"
#include "game_screen/buy_cards.h"
#include "game_screen/done_step.h"
#include "game_screen/game_view.h"
#include "rules/holdings.h"
#include "transactions/computer_player.h"
#include "transactions/outer_panels.h"
#include "transactions/transaction_manager.h"
#include "transactions/transaction_view.h"

namespace vendaro {
namespace {

constexpr double doneOnceCleared = 1.8;

} // namespace

DebtFlow::DebtFlow(Engine& engine) : GameControllerBase(engine)
{
    panels().InufficeintFundPanel.cancelButton.onClick([this] {
        playClick();
        panels().InufficeintFundPanel.hide(); // the hints stay, for the debt does
    });
}

void DebtFlow::DisplayInsufficientLayoutWhenPlayerHasProprty_House()
{
    const int score = balance(seatOnTurn());
    panels().InufficeintFundPanel.DebitAmountText.setText("$ " + QString::number(score));
    if (score >= 0) {
        instance<DoneStep>().renderDoneLayout(doneOnceCleared);
        instance<DoneStep>().setDoneButtonOriginal(doneOnceCleared);
        return;
    }

    ActionBar& bar = instance<ActionBar>();
    bar.BottomLayoutLayoutVisibility();
    // closeAll() ends in hidePanel(), which hides this very panel and clears both hints, so it
    // must run before they are set and shown below.
    instance<OuterPanels>().closeAll();
    instance<BuyCards>().close();

    const bool canMortgage = bar.isPossible(Action::Mortgage);
    const bool canSell = bar.isPossible(Action::Sell);
    if (!canMortgage && !canSell) {
        offerBankruptcy();
        return;
    }
    bar.setHint(Action::Mortgage, canMortgage);
    bar.setHint(Action::Sell, canSell);
    panels().InufficeintFundPanel.show();
    screen().actionDesablePanel.hide();
}

void DebtFlow::offerBankruptcy()
{
    screen().actionDesablePanel.show();
    screen().bankruptButton.show();
    boardView().seats[seatOnTurn()].die.hide();
}

void DebtFlow::schedule(double delay)
{
    afterInTurn(delay, [this] { DisplayInsufficientLayoutWhenPlayerHasProprty_House(); });
}

void DebtFlow::scheduleOnce(double delay)
{
    screen().doneButton.hide();
    // The flag is set and its old value tested in one step: a second call in the turn finds true
    // and schedules nothing, but has still hidden Done.
    if (!std::exchange(instance<TransactionManager>().isRealPlayerBankrupted, true))
        schedule(delay);
}

void DebtFlow::hidePanel()
{
    if (!panels().InufficeintFundPanel.shown())
        return;
    panels().InufficeintFundPanel.hide();
    instance<ActionBar>().setHint(Action::Mortgage, false);
    instance<ActionBar>().setHint(Action::Sell, false);
}

void DebtFlow::ValidateScore(Seat seat)
{
    if (rules::hasSquareToMortgage(board(), seat))
        instance<ComputerPlayer>().mortgageVirtualPlayerCity(seat);
    else
        instance<Bankruptcy>().bankruptBtnClicked();
}

} // namespace vendaro

/*
 * Closes a landing and ends the turn. `renderDoneLayout` marks the landing as settled and, after a
 * delay, `runStep` either offers Done to a person who plays here or lets a computer make one last
 * move. Both ways of ending a turn meet in `DoneButtonClicked`, which clears the turn's leftovers
 * and passes the turn on, directly when offline and through the server when online. While a
 * transaction is open, Done stays in place but transparent, which makes it unusable.
 */
#include "game_screen/done_step.h"

#include "board/board_view.h"
#include "board/game_conroller.h"
#include "board/online_turns.h"
#include "board/square_painter.h"
#include "game_screen/auction.h"
#include "game_screen/game_view.h"
#include "game_screen/money_animation.h"
#include "online/online_game_playe_script.h"
#include "transactions/action_bar.h"
#include "transactions/computer_player.h"
#include "transactions/debt_flow.h"
#include "transactions/outer_panels.h"
#include "transactions/trading.h"
#include "transactions/transaction_manager.h"
#include "transactions/transaction_view.h"

namespace vendaro {
namespace {

constexpr double pressAfterNothing = 0.7;
constexpr double pressAfterRedeem = 6;
constexpr double onlineDebtFlow = 2.5;
constexpr double onlineDieReturns = 1;

} // namespace

DoneStep::DoneStep(Engine& engine) : GameControllerBase(engine)
{
    screen().doneButton.onClick([this] { DoneButtonClicked(); });
}

void DoneStep::renderDoneLayout(double time)
{
    instance<GameConroller>().isLandingSettled = true;
    refreshActionBar();
    // A Done button that is already up needs no second step. `runStep` looks again, because the
    // button may have appeared during the delay.
    if (!screen().doneButton.shown())
        afterInTurn(time, [this] { runStep(); });
}

void DoneStep::leaveTurnToDebt()
{
    instance<GameConroller>().isLandingSettled = true;
    screen().doneButton.hide();
    refreshActionBar();
}

void DoneStep::refreshActionBar()
{
    if (actsFor(seatOnTurn()))
        instance<ActionBar>().BottomLayoutLayoutVisibility();
}

void DoneStep::runStep()
{
    const Seat seat = seatOnTurn();
    if (isComputer(seat))
        decideForComputer(seat);
    else if (actsFor(seat) && !screen().doneButton.shown())
        offerDone(seat);
}

bool DoneStep::isTransactionOpen() const
{
    return instance<OuterPanels>().isAnyOpen() || instance<Trading>().isAwaitingAnswer();
}

void DoneStep::offerDone(Seat seat)
{
    GameView& view = screen();
    if (balance(seat) < 0) {
        if (isOnline())
            instance<DebtFlow>().scheduleOnce(onlineDebtFlow);
    } else if (!view.reconnectionPanel.shown()) {
        // An earlier transaction may have left the button transparent, and hiding it does not
        // reset that, so it is cleared before the button is shown.
        view.doneButton.setTransparent(false);
        view.doneButton.show();
        boardView().seats[seat].die.hide();
    }

    // The insufficient-funds panel is answered through the action bar, which must stay free.
    if (isTransactionOpen())
        setDoneButtonOppacity();
    else
        view.actionDesablePanel.hide();
}

void DoneStep::decideForComputer(Seat seat)
{
    // At most one of the three acts. All but a redeem end the turn themselves, as a debt does.
    if (instance<TransactionManager>().isVpMortgageProperty)
        return;
    boardView().seats[seat].die.hide();

    // The order is debt, redeem, build, trade. Each is tried only if those before it did not
    // apply, so a computer that has built does not also trade. Done is pressed from here only
    // after a redeem, or when nothing was done.
    ComputerPlayer& computer = instance<ComputerPlayer>();
    if (balance(seat) < 0)
        instance<DebtFlow>().ValidateScore(seat);
    else if (computer.redeemVirtualPlayerCity(seat))
        pressAfter(pressAfterRedeem);
    else if (!computer.buildVirtualPlayerHouseOrHotel(seat) &&
             !computer.TradeVirtualPlayerCity(seat))
        pressAfter(pressAfterNothing);
}

void DoneStep::pressAfter(double delay)
{
    afterInTurn(delay, [this] { DoneButtonClicked(); });
}

void DoneStep::DoneButtonClicked()
{
    GameConroller& turns = instance<GameConroller>();
    instance<SquarePainter>().UnsetHandImage();
    instance<ActionBar>().hideHints();
    instance<MoneyAnimation>().hideNotes();
    instance<TransactionManager>().clearTurnFlags();
    instance<Auction>().isAuction = false;
    screen().doneButton.hide();
    // Asked before the turn passes, so that it concerns the seat that is finishing.
    if (!isComputer(seatOnTurn()))
        playClick();

    if (!isOnline()) {
        turns.PassTurn();
        return;
    }
    // The turn stays with this seat until the server names the next, but nothing more happens in
    // it.
    turns.voidPendingSteps();
    instance<ActionBar>().setActionPanelDisable();
    instance<OnlineTurns>().isDoneButtonClickedByCurrentPlayer = true;
    // Scheduled after `voidPendingSteps`, so that it is not among the steps called off there. The
    // seat is looked up when the step runs.
    afterInTurn(onlineDieReturns, [this] { boardView().seats[seatOnTurn()].die.show(); });
    OnlineGamePlayeScript(engine()).PassTurnToNextPlayer(false);
}

void DoneStep::setDoneButtonOppacity()
{
    GameView& view = screen();
    // The button is not hidden, because `shown` is what keeps `renderDoneLayout` and `runStep`
    // from offering it a second time.
    if (view.doneButton.shown())
        view.doneButton.setTransparent(true);
    if (view.doneButton.shown() || isOnline())
        view.actionDesablePanel.show();
}

void DoneStep::setDoneButtonOriginal(double waitTime)
{
    // The conditions are tested when the delay ends, not when it starts: if another transaction
    // has opened by then, the button stays locked.
    afterInTurn(waitTime, [this] {
        if (!screen().doneButton.shown() || isTransactionOpen())
            return;
        screen().doneButton.setTransparent(false);
        screen().actionDesablePanel.hide();
    });
}

} // namespace vendaro

/*
 * Locks and unlocks the action buttons for the seat on turn, and passes their clicks to
 * OuterPanels. BottomLayoutLayoutVisibility is the refresh: it may leave early, starts the
 * handling of a debt if the balance is negative, and then asks isPossible about each action. The
 * answers come from the board, the ledger and the balance at that moment, so it has to be called
 * again after a change to them.
 */
#include "transactions/action_bar.h"

#include "board/online_turns.h"
#include "game_screen/done_step.h"
#include "game_screen/game_view.h"
#include "rules/holdings.h"
#include "transactions/computer_player.h"
#include "transactions/debt_flow.h"
#include "transactions/outer_panels.h"
#include "transactions/transaction_manager.h"
#include "transactions/transaction_view.h"

namespace vendaro {
namespace {

using namespace ResourceManager;

constexpr int gamesWithHints = 3;
constexpr double debtFlowDelay = 3.3;
constexpr double resumedDebtFlowDelay = 0.5;

} // namespace

ActionBar::ActionBar(Engine& engine) : GameControllerBase(engine)
{
    panels().actionBar.setCover(screen().actionDesablePanel);
    for (Action action : allActions)
        viewOf(action).button.onClick(
            [this, action] { instance<OuterPanels>().BuildBtnClicked(action); });
    setActionPanelDisable();
}

ActionView& ActionBar::viewOf(Action action) const
{
    ActionBarView& bar = panels().actionBar;
    // The order must be that of the Action enumerators, whose values are the indices here.
    const std::array views = {&bar.build, &bar.sell, &bar.mortgage, &bar.redeem, &bar.trade};
    return *views.at(static_cast<std::size_t>(action));
}

void ActionBar::BottomLayoutLayoutVisibility()
{
    const Seat seat = seatOnTurn();
    if (isOnline())
        instance<DoneStep>().setDoneButtonOppacity();
    if (!actsFor(seat))
        return;
    if (isOnline() && instance<OnlineTurns>().isDoneButtonClickedByCurrentPlayer) {
        setActionPanelDisable(); // this device has ended its turn
        return;
    }

    if (balance(seat) < 0)
        startDebtHandling();
    else
        screen().bankruptButton.hide();

    const bool showsHints =
        settings().getInt(isOnline() ? TUTORIAL_COUNT : TUTORIAL_COUNT_OFFLINE) <= gamesWithHints;
    for (Action action : allActions) {
        const bool possible = !isComputer(seat) && isPossible(action);
        viewOf(action).button.setInteractable(possible);
        // An impossible action always loses its hint, but a possible one gets it only while the
        // stored count is at most 3. After that its hint is left as it was.
        if (!possible || showsHints)
            setHint(action, possible);
    }
}

void ActionBar::startDebtHandling()
{
    const Seat seat = seatOnTurn();
    const bool isResumedDebt = settings().isSet(RESUMED_IN_DEBT);
    // Cleared at once, so that the short delay of 0.5 serves a single time and a later debt waits
    // 3.3 again.
    if (isResumedDebt)
        settings().setInt(RESUMED_IN_DEBT, 0);

    // mortgageVirtualPlayerCity raises this flag and schedules its own further steps, so a refresh
    // between two steps must not start a second chain.
    if (!isComputer(seat))
        instance<DebtFlow>().scheduleOnce(isResumedDebt ? resumedDebtFlowDelay : debtFlowDelay);
    else if (!instance<TransactionManager>().isVpMortgageProperty)
        instance<ComputerPlayer>().mortgageVirtualPlayerCity(seat);
}

bool ActionBar::isPossible(Action action) const
{
    const Seat seat = seatOnTurn();
    // A balance of 0 is no debt, but it locks building, redeeming and trading. Selling and
    // mortgaging do not ask for money.
    const bool hasMoney = balance(seat) > 0;
    switch (action) {
    case Action::Build: return hasMoney && rules::hasSquareToBuildOn(board(), ledger(), seat);
    case Action::Sell: return rules::ifCityAvailableForSell(board(), ledger(), seat);
    case Action::Mortgage: return rules::hasSquareToMortgage(board(), seat);
    case Action::Redeem:
        return hasMoney && rules::getCountOfMortgagedPropertyByPlayer(board(), seat) > 0;
    case Action::Trade: return hasMoney && rules::getCountOfTradeOfProperty(board(), seat) > 0;
    }
    return false;
}

void ActionBar::setActionPanelDisable()
{
    for (Action action : allActions)
        viewOf(action).button.setInteractable(false);
}

void ActionBar::setHint(Action action, bool shown)
{
    viewOf(action).chatBubble.setShown(shown);
    viewOf(action).arrow.setShown(shown);
}

void ActionBar::hideHints()
{
    for (Action action : allActions)
        setHint(action, false);
}

} // namespace vendaro

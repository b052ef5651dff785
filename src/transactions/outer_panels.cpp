/*
 * Runs the panels through which the seat on turn starts an action. BuildBtnClicked() serves each
 * Action: it turns away a request that does not fit, resets the outer panel and lets SquarePainter
 * offer the squares that isOffered() accepts. Panels that follow belong to the action through
 * panelsOf(), so that isOpen() and close() treat the whole group as one. Closing an open group
 * ends the offer and undoes the dimming; Cancel also decides between Done and the debt flow.
 */
#include "transactions/outer_panels.h"

#include "board/square_painter.h"
#include "game_screen/board_dimming.h"
#include "game_screen/done_step.h"
#include "game_screen/messages.h"
#include "home/delay_waiting_timer.h"
#include "rules/holdings.h"
#include "transactions/debt_flow.h"
#include "transactions/transaction_view.h"

#include <algorithm>

namespace vendaro {
namespace {

// Looked up by the number of the Action, so the order must be that of the enum: build, sell,
// mortgage, redeem, trade. The array in outerPanel() relies on the same order.
constexpr std::array<const char*, allActions.size()> titleKeys = {
    "buildhouse_hotel_lbl", "sellhouse_hotel_lbl", "mortgage_btn_lbl", "redeemproperty_lbl",
    "dotrade_lbl"};

constexpr double doneReturns = 0.3;
constexpr double doneReturnsAfterTrade = 0.8;
constexpr double doneAfterRefusal = 3.3;

bool raisesMoney(Action action)
{
    return action == Action::Mortgage || action == Action::Sell;
}

} // namespace

OuterPanels::OuterPanels(Engine& engine) : GameControllerBase(engine)
{
    for (Action action : allActions)
        outerPanel(action).cancelButton.onClick(
            [this, action] { transactionOuterPanelCancelClicked(action); });
    // These two are finished on the outer panel itself, with no panel to follow, so they need its
    // amount and its Done button.
    for (Action action : {Action::Mortgage, Action::Redeem}) {
        outerPanel(action).amount.show();
        outerPanel(action).doneButton.show();
    }
}

OuterPanelView& OuterPanels::outerPanel(Action action) const
{
    TransactionView& view = panels();
    const std::array outer = {&view.buildOuterPanel, &view.sellOuterPanel, &view.mortgageOuterPanel,
                              &view.redeemOuterPanel, &view.tradeOuterPanel};
    return *outer.at(static_cast<std::size_t>(action));
}

std::vector<Panel*> OuterPanels::panelsOf(Action action) const
{
    TransactionView& view = panels();
    Panel* outer = &outerPanel(action);
    switch (action) {
    case Action::Build: return {outer, &view.buildHouseOrHotelCityPanel};
    case Action::Sell: return {outer, &view.sellHouseOrHotelCityPanel};
    // A trade passes from one of these to the next; leaving one out would let another action open
    // on top of it, and close() would not hide it.
    case Action::Trade:
        return {outer, &view.tradeCityPanel, &view.passChacePanel, &view.AcceptOrDenyTradePanel};
    default: return {outer};
    }
}

bool OuterPanels::isOpen(Action action) const
{
    return std::ranges::any_of(panelsOf(action), &Panel::shown);
}

bool OuterPanels::isAnyOpen() const
{
    return std::ranges::any_of(allActions, [this](Action action) { return isOpen(action); });
}

bool OuterPanels::isOffered(Action action, Square square) const
{
    const Seat seat = seatOnTurn();
    switch (action) {
    case Action::Build: return rules::canBuildOn(board(), ledger(), seat, square);
    case Action::Sell: return rules::canSellFrom(board(), ledger(), seat, square);
    case Action::Mortgage: return rules::canMortgage(board(), seat, square);
    case Action::Redeem: return rules::canRedeem(board(), seat, square);
    case Action::Trade: return rules::canBidFor(board(), seat, square);
    }
    return false;
}

void OuterPanels::BuildBtnClicked(Action action)
{
    // The bar learns of a tax only when its notes fly, so a debt is tested for here too.
    if (isAnyOpen() || (balance(seatOnTurn()) < 0 && !raisesMoney(action)))
        return;

    playClick();
    instance<BoardDimming>().disableBuildAnim();
    if (isOffline()) {
        instance<DelayWaitingTimer>().showDelayInterstitialAD();
        instance<DelayWaitingTimer>().RequestDelayInterstitialAD();
    }
    instance<ActionBar>().setHint(action, false);
    // A refusal leaves before hidePanel(), so a seat in debt keeps its insufficient-funds panel.
    if (refuse(action))
        return;

    instance<DebtFlow>().hidePanel();
    instance<DoneStep>().setDoneButtonOppacity();
    instance<BoardDimming>().dim();

    OuterPanelView& panel = outerPanel(action);
    panel.title.setText(text(titleKeys.at(static_cast<std::size_t>(action))));
    panel.pick.setText({});
    panel.shortfall.hide();
    panel.amount.setText("$ 0");
    // No square is picked yet; the pick turns the button on, so an old pick can't be confirmed in
    // a new panel.
    panel.doneButton.setInteractable(false);
    panel.show();
    instance<SquarePainter>().offer(
        [this, action](Square square) { return isOffered(action, square); });
}

bool OuterPanels::refuse(Action action)
{
    const Seat seat = seatOnTurn();
    if (action == Action::Build && ledger().cityReadyToBuild[seat].empty()) {
        instance<Messages>().renderMessageLayout(text("no_same_color_city_lbl"));
        return true;
    }
    if (action == Action::Sell && !rules::ifCityAvailableForSell(board(), ledger(), seat)) {
        instance<Messages>().renderMessageLayout(text("no_house_and_hotel_to_build"));
        instance<DoneStep>().renderDoneLayout(doneAfterRefusal);
        instance<DoneStep>().setDoneButtonOriginal(doneAfterRefusal);
        return true;
    }
    return false;
}

void OuterPanels::transactionOuterPanelCancelClicked(Action action)
{
    playClick();
    close(action);
    // At -30 a cancelled sale leads back to the hints; at 0 or above Done returns after 0.3 s.
    // Other actions aren't opened in debt.
    if (raisesMoney(action) && balance(seatOnTurn()) < 0)
        instance<DebtFlow>().DisplayInsufficientLayoutWhenPlayerHasProprty_House();
    else
        instance<DoneStep>().setDoneButtonOriginal(action == Action::Trade ? doneReturnsAfterTrade
                                                                           : doneReturns);
}

void OuterPanels::close(Action action)
{
    // closeAll() and the end of a trade call this without knowing what is open; for a closed
    // action the offer and the dimming must stay as they are.
    if (!isOpen(action))
        return;
    for (Panel* panel : panelsOf(action))
        panel->hide();
    instance<SquarePainter>().endOffer();
    instance<BoardDimming>().restore();
}

void OuterPanels::closeAll()
{
    for (Action action : allActions)
        close(action);
    instance<DebtFlow>().hidePanel();
}

} // namespace vendaro

/*
 * Carries out mortgages and redeems in two steps: a pick in the open panel is remembered and shown
 * with its amount, and the panel's Done then tests it against the rules and acts on it. The board,
 * the ledger and the balance change at once in applyMortgage() or applyRedeem(), while panel,
 * notes, labels and chain follow on timers. Those two apply methods serve moves from elsewhere
 * too, so they test nothing themselves and leave checks, messages and Done to the caller.
 */
#include "transactions/mortgages.h"

#include "board/board_view.h"
#include "board/square_painter.h"
#include "game_screen/board_dimming.h"
#include "game_screen/done_step.h"
#include "game_screen/messages.h"
#include "game_screen/money_animation.h"
#include "game_screen/owner_markers.h"
#include "online/online_game_playe_script.h"
#include "rules/charges.h"
#include "rules/holdings.h"
#include "rules/transfers.h"
#include "transactions/debt_flow.h"
#include "transactions/outer_panels.h"
#include "transactions/transaction_view.h"

namespace vendaro {
namespace {

namespace at {
constexpr double panelCloses = 0.7;
constexpr double moneyMoves = 1.1;
constexpr double chainShows = 2.7;
constexpr double debtFlow = 3.3;
constexpr double doneAfterMortgage = 4;
constexpr double doneReturnsAfterRedeem = 3.9;
constexpr double doneAfterRedeem = 4.1;
} // namespace at

/// Shows the picked square; `shortfall`, if any, says why its Done will be refused.
void showPick(OuterPanelView& panel, const SquareView& square, int amount,
              const QString& shortfall = {})
{
    panel.pick.setText(square.name.text());
    panel.shortfall.setText(shortfall);
    panel.shortfall.setShown(!shortfall.isEmpty());
    panel.picture.setSprite(square.picture.sprite());
    panel.amount.setText("$ " + QString::number(amount));
    panel.doneButton.setInteractable(true);
}

} // namespace

Mortgages::Mortgages(Engine& engine) : GameControllerBase(engine)
{
    // The pick is read when Done is pressed, not when the handler is set, so the latest pick
    // counts.
    panels().mortgageOuterPanel.doneButton.onClick(
        [this] { mortgageCity(seatOnTurn(), mortgagecityIndex_); });
    panels().redeemOuterPanel.doneButton.onClick(
        [this] { redeemCity(seatOnTurn(), redeemcityIndex_); });
}

void Mortgages::mortgageCitySelected(Square square)
{
    instance<SquarePainter>().UnsetHandImage();
    mortgagecityIndex_ = square;
    showPick(panels().mortgageOuterPanel, boardView().squares[square],
             board()[square].mortgage_value);
}

void Mortgages::redeemCitySelected(Square square)
{
    instance<SquarePainter>().UnsetHandImage();
    redeemcityIndex_ = square;
    const int cost = rules::redeemCost(board()[square]);
    // Said at the pick already, so that Done is not pressed in the hope of a redeem.
    showPick(panels().redeemOuterPanel, boardView().squares[square], cost,
             balance(seatOnTurn()) >= cost ? QString() : text("redeem_no_money_msg"));
}

void Mortgages::mortgageCity(Seat seat, Square square)
{
    playClick();
    panels().mortgageOuterPanel.doneButton.setInteractable(false);
    // The panel stays for a moment, in which the same square can be picked again.
    if (!rules::canMortgage(board(), seat, square))
        return;

    if (isOnline())
        OnlineGamePlayeScript(engine()).mortgageCity(square);
    // The money is booked here, not when the notes fly, so the debt test below already sees the
    // new balance.
    applyMortgage(square, at::moneyMoves);

    afterInTurn(at::panelCloses, [this] { instance<OuterPanels>().close(Action::Mortgage); });
    afterInTurn(at::moneyMoves, [this, seat, value = board()[square].mortgage_value] {
        instance<MoneyAnimation>().flyFromBank(seat, value);
    });
    // after() instead of afterInTurn(): the square has to be repainted even if the turn ends
    // first, while closing the panel and flying notes then lose their point.
    after(at::chainShows, [this, square] { instance<SquarePainter>().paintMortgage(square); });

    // A seat at -200 that gets 80 is still at -120 and goes back to the debt flow; one that
    // reaches 0 gets Done.
    if (balance(seat) < 0)
        instance<DebtFlow>().schedule(at::debtFlow);
    else
        instance<DoneStep>().renderDoneLayout(at::doneAfterMortgage);
    instance<DoneStep>().setDoneButtonOriginal(at::doneAfterMortgage);
    instance<BoardDimming>().restore();
}

void Mortgages::redeemCity(Seat seat, Square square)
{
    playClick();
    panels().redeemOuterPanel.doneButton.setInteractable(false);
    if (!rules::canRedeem(board(), seat, square))
        return;

    const int cost = rules::redeemCost(board()[square]);
    // A balance equal to the cost is enough: 110 pays 110, 109 is refused. A redeem therefore
    // can't leave a debt, and no debt run follows.
    if (balance(seat) < cost) {
        instance<OuterPanels>().close(Action::Redeem);
        instance<Messages>().renderMessageLayout(text("redeem_no_money_msg"));
    } else {
        if (isOnline())
            OnlineGamePlayeScript(engine()).redeemCity(square);
        applyRedeem(square, cost, at::moneyMoves);
        afterInTurn(at::panelCloses, [this] { instance<OuterPanels>().close(Action::Redeem); });
        after(at::panelCloses, [this, square] { instance<SquarePainter>().paintMortgage(square); });
        afterInTurn(at::moneyMoves,
                    [this, seat, cost] { instance<MoneyAnimation>().flyToBank(seat, cost); });
        instance<BoardDimming>().restore();
    }
    instance<DoneStep>().renderDoneLayout(at::doneAfterRedeem);
    instance<DoneStep>().setDoneButtonOriginal(at::doneReturnsAfterRedeem);
}

void Mortgages::applyMortgage(Square square, double labelDelay)
{
    // The reference looks into the board, so the rent passed on below is the one that holds after
    // rules::mortgage(). The square must have an owner, since the optional is dereferenced without
    // a test.
    const vendaro_city& city = board()[square];
    rules::mortgage(board(), ledger(), square);
    instance<MoneyAnimation>().countChange(*city.owner, city.mortgage_value);
    instance<OwnerMarkers>().countRent(labelDelay, square, OwnerMarkers::Tokens::StepAside,
                                       city.rent);
}

void Mortgages::applyRedeem(Square square, int cost, double labelDelay)
{
    rules::redeem(board(), ledger(), square, cost);
    instance<MoneyAnimation>().countChange(*board()[square].owner, -cost);
    // For a utility the delay goes to the painter's same-owner check, for any other square to the
    // rent count; the ledger has changed before either.
    if (checkForUtilityProperty(square))
        after(labelDelay, [this, square] {
            instance<SquarePainter>().CheckUtilityPropertyHavingSameOwner(square);
        });
    else
        instance<OwnerMarkers>().countRent(labelDelay, square, OwnerMarkers::Tokens::StepAside, 0);
}

} // namespace vendaro

/*
 * Connects the button of each square to one handler, which passes the tap to the first open
 * transaction panel in a fixed order, or opens the information card when none is open.
 */
#include "game_screen/square_taps.h"

#include "board/board_view.h"
#include "game_screen/buy_cards.h"
#include "transactions/build_and_sell.h"
#include "transactions/mortgages.h"
#include "transactions/trading.h"
#include "transactions/transaction_view.h"

namespace vendaro {

SquareTaps::SquareTaps(Engine& engine) : GameControllerBase(engine)
{
    // Each handler keeps `this`, so the object has to live as long as the buttons can be tapped.
    for (Square square : allSquares)
        boardView().squares[square].button.onClick([this, square] { cityCardBtnClicked(square); });
}

void SquareTaps::cityCardBtnClicked(Square square)
{
    playClick();
    const TransactionView& view = panels();
    // The first match wins, so the order is the priority. If only the insufficient funds panel is
    // open, a tap makes its click and does nothing more.
    if (view.mortgageOuterPanel.shown())
        instance<Mortgages>().mortgageCitySelected(square);
    else if (view.redeemOuterPanel.shown())
        instance<Mortgages>().redeemCitySelected(square);
    else if (view.buildOuterPanel.shown())
        instance<BuildAndSell>().buildCitySelected(square);
    else if (view.sellOuterPanel.shown())
        instance<BuildAndSell>().sellCitySelected(square);
    else if (view.tradeOuterPanel.shown())
        instance<Trading>().tradeCitySelected(square);
    else if (!view.InufficeintFundPanel.shown())
        instance<BuyCards>().showInformation(square);
}

} // namespace vendaro

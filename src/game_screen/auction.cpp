/*
 * Drives the auction panel and settles the result for both kinds of auction. Presses on Bid and
 * Fold are passed to `OnlineAuction` or `OfflineAuction`, while the panel, the offer and the locks
 * are handled here. `open` resets the panel for a square; `award` changes the ledger at once and
 * then plays out the showing in delayed steps. `bidAmount` is the floor of the offer, and
 * `isAuction` tells `BuyCards` to name a winner instead of asking for a decision.
 */
#include "game_screen/auction.h"

#include "board/palette.h"
#include "game_screen/board_dimming.h"
#include "game_screen/buy_cards.h"
#include "game_screen/game_view.h"
#include "game_screen/money_animation.h"
#include "game_screen/offline_auction.h"
#include "game_screen/online_auction.h"
#include "home/delay_waiting_timer.h"
#include "rules/transfers.h"

namespace vendaro {
namespace {

constexpr QColor plainLabel(0, 0, 0);

namespace at {
constexpr double cardShows = 0.4;
constexpr double cardCloses = 2.1;
constexpr double notesFly = 2.2;
} // namespace at

} // namespace

Auction::Auction(Engine& engine) : GameControllerBase(engine)
{
    // Locks before handing over, so that a second press is refused and whatever the auction
    // unlocks during the call stays unlocked.
    view().Bidbtn.onClick([this] {
        playClick();
        lockAll();
        if (isOnline())
            instance<OnlineAuction>().bidBtnClicked();
        else
            instance<OfflineAuction>().bidBtnClicked();
    });
    view().Foldbtn.onClick([this] {
        if (isOnline())
            instance<OnlineAuction>().foldBtnClicked();
        else
            instance<OfflineAuction>().foldBtnClicked();
    });
    view().bidTurnTimerSlider.setInteractable(false);
}

AuctionView& Auction::view() const
{
    return screen().AuctionPanel;
}

void Auction::AuctionBtnClicked()
{
    playClick();
    if (isOnline()) {
        instance<OnlineAuction>().initiate();
        return;
    }
    instance<DelayWaitingTimer>().showDelayInterstitialAD();
    instance<DelayWaitingTimer>().RequestDelayInterstitialAD();
    instance<OfflineAuction>().renderAuctionLayout();
}

void Auction::open(Square square)
{
    // Closing a card that is shown restores the board's tints, so it has to come before the
    // dimming at the end.
    instance<BuyCards>().close();
    instance<BuyCards>().fill(view().facts, square);
    lockAll();
    bidAmount = 1;
    view().suggestedBidAmtText.setText("0");
    // A balance below 1 leaves a range of 1 to 1, so the slider then stands at 1.
    view().AuctionSlider.setRange(1, balance(seatOnTurn()));
    view().AuctionSlider.setValue(1);

    for (Seat seat : seats()) {
        view().bidLabelArray[seat].show();
        if (balance(seat) < 0)
            setLabel(seat, text("player_quit_lbl"), palette::red);
        else
            setLabel(seat, text("startbidding_lbl"), plainLabel);
    }
    view().show();
    // This does nothing while the panel is hidden, so it has to follow `show`.
    update();
    instance<BoardDimming>().dim();
}

void Auction::setAuctionPanelDesable()
{
    instance<OnlineAuction>().isFirstBidDone = false;
    view().hide();
    instance<BoardDimming>().restore();
}

int Auction::offer() const
{
    // With `bidAmount` at 55, a slider at 40 gives 55 and one at 60.4 gives 60.
    return std::max(view().AuctionSlider.wholeValue(), bidAmount);
}

void Auction::update()
{
    if (view().shown())
        view().AuctionOfferAmtText.setText(QString::number(offer()));
}

void Auction::announce(Seat bidder)
{
    view().lblPlayerBidMsgText.setText(nameOf(bidder) + text("isbidding_lbl"), nameOf(bidder));
    view().lblPlayerBidMsgText.setTint(palette::DiceColor(bidder));
}

void Auction::setLabel(Seat seat, const QString& text)
{
    view().bidLabelArray[seat].setText(text, nameOf(seat));
}

void Auction::setLabel(Seat seat, const QString& text, const QColor& colour)
{
    setLabel(seat, text);
    view().bidLabelArray[seat].setTint(colour);
}

void Auction::unlock(Controls controls)
{
    view().Bidbtn.setInteractable(controls.bid);
    view().Bidbtn.setSprite(controls.bid ? "Sprites/btnRed" : "Sprites/btnGray");
    view().Foldbtn.setInteractable(controls.fold);
    view().Foldbtn.setSprite(controls.fold ? "Sprites/btnBlue" : "Sprites/btnGray");
    view().AuctionSlider.setInteractable(controls.slider);
}

void Auction::award(Square square, Seat winner, int price, const MarkerTimes& marker)
{
    MoneyAnimation& money = instance<MoneyAnimation>();
    lockAll();
    // Has to be set before the card is rendered: it keeps `BuyCards` from offering Buy and Pass,
    // even when the person on turn plays on this device.
    isAuction = true;
    rules::purchase(board(), ledger(), winner, square, price);
    money.countChange(winner, -price);
    instance<OwnerMarkers>().bringHome(square, marker);

    // The card itself appears 0.1 after this step, so the restore inside `setAuctionPanelDesable`
    // comes before the card's own dimming and does not undo it.
    afterInTurn(at::cardShows, [this, square] {
        instance<BuyCards>().renderBuyPanel(square);
        setAuctionPanelDesable();
    });
    afterInTurn(at::cardCloses, [this] { instance<BuyCards>().close(); });
    afterInTurn(at::notesFly, [&money, winner, price] {
        money.flyToBank(winner, price);
        money.isneedMoneyAnimInAuction = false;
    });
}

} // namespace vendaro

/*
 * Follows a server-run auction on this device: `initiate` or `displayAuctionLayout_Online` opens
 * the panel, `onReceivedBid_Fold_OnlinePlayer` shows a bid or fold and hands the turn on, and a
 * result marked as done ends in `setFoldCityConfig_Online`. The bid and fold buttons show the
 * choice and send it; the square and its price are settled when the server's result arrives.
 * `update` runs the own seat's countdown, whose end passes the turn or folds, depending on
 * `isFirstBidDone`.
 */
#include "game_screen/online_auction.h"

#include "board/online_turns.h"
#include "board/palette.h"
#include "board/square_painter.h"
#include "game_screen/auction.h"
#include "game_screen/done_step.h"
#include "game_screen/game_view.h"
#include "game_screen/money_animation.h"
#include "game_screen/ui_manager.h"
#include "online/online_game_playe_script.h"
#include "protocol/records.h"

namespace vendaro {
namespace {

// The slider falls from 100 to 1 and turns red at 25, so the warning comes after three quarters of
// `BIDDING_TURNTIMER` and the end after 99 hundredths of it.
constexpr double fullCountdown = 100;
constexpr double warningCountdown = 25;
constexpr double endedCountdown = 1;

constexpr QColor openingGreen(26, 156, 24);
constexpr QColor bidTurnGreen(106, 219, 30);
constexpr QColor foldedGrey(128, 128, 128);

constexpr MarkerTimes markerTimes{.shows = 4.8, .flies = 5.5};
constexpr double utilityLabels = 2.1;
constexpr double doneAfterMarker = 0.4;

} // namespace

Auction& OnlineAuction::panel() const
{
    return instance<Auction>();
}

void OnlineAuction::initiate()
{
    const Square square = instance<uiManager>().currentPlayerPosition;
    OnlineGamePlayeScript(engine()).sendInitiateAuctionRequest(square);
    displayAuctionLayout_Online(square, seatOnTurn());
    startCountdown(openingGreen);
    // Set last, because `displayAuctionLayout_Online` clears it. It makes the countdown's end pass
    // the turn instead of folding.
    isFirstBidDone = true;
}

void OnlineAuction::displayAuctionLayout_Online(Square square, Seat initiator)
{
    cityIndexInAuction = square;
    isFirstBidDone = false;
    // With the reconnection panel up, the flag starts out set, so the countdown's end sends
    // nothing.
    isAutomaticFoldSent = screen().reconnectionPanel.shown();
    instance<OnlineTurns>().isStopPlayerRunProgress = true;

    stopCountdown();
    panel().open(square);
    panel().announce(initiator);
    if (initiator == ownSeat())
        panel().unlock({.bid = true, .slider = true});
}

void OnlineAuction::update()
{
    if (isBidTurnAssigned)
        AssignBidTurnTimerToEachBidder_online();
}

void OnlineAuction::AssignBidTurnTimerToEachBidder_online()
{
    Slider& countdown = screen().AuctionPanel.bidTurnTimerSlider;
    // Scaling by the frame time keeps the countdown's length independent of the frame rate: with a
    // timer of 20, a frame of 0.05 takes off 0.25.
    countdown.setValue(countdown.value() -
                       fullCountdown / ResourceManager::BIDDING_TURNTIMER * engine().deltaTime());
    if (countdown.value() <= warningCountdown)
        countdown.setTint(palette::red);
    if (countdown.value() > endedCountdown || isAutomaticFoldSent)
        return;

    // Both flags change before anything is sent, so the next frame cannot act on the same end
    // again.
    isAutomaticFoldSent = true;
    isBidTurnAssigned = false;
    if (isFirstBidDone) {
        panel().lockAll();
        OnlineGamePlayeScript(engine()).PassTurnToNextPlayer(true);
    } else if (cityIndexInAuction) {
        foldBtnClicked();
    }
}

void OnlineAuction::startCountdown(const QColor& colour)
{
    Slider& countdown = screen().AuctionPanel.bidTurnTimerSlider;
    countdown.setValue(fullCountdown);
    countdown.setTint(colour);
    countdown.show();
    isBidTurnAssigned = true;
}

void OnlineAuction::stopCountdown()
{
    screen().AuctionPanel.bidTurnTimerSlider.hide();
    isBidTurnAssigned = false;
}

void OnlineAuction::onReconnect()
{
    if (!screen().AuctionPanel.shown())
        return;
    screen().AuctionPanel.bidTurnTimerSlider.setValue(fullCountdown);
    isAutomaticFoldSent = true;
}

void OnlineAuction::bidBtnClicked()
{
    const int offer = panel().offer();
    isFirstBidDone = false;
    stopCountdown();
    panel().setLabel(ownSeat(), nameOf(ownSeat()) + " : " + QString::number(offer));
    panel().bidAmount = offer;
    screen().AuctionPanel.suggestedBidAmtText.setText(QString::number(offer));
    if (cityIndexInAuction)
        OnlineGamePlayeScript(engine()).sendBid_FoldRequest(*cityIndexInAuction, offer);
}

void OnlineAuction::foldBtnClicked()
{
    panel().lockAll();
    stopCountdown();
    // A seat that could not top the standing bid keeps its notice that bidding is not allowed:
    // with a balance of 80 and 100 stored by `takeBidTurn`, no fold label replaces it here.
    if (balance(ownSeat()) > onlineBidAmount_)
        showFold(ownSeat());
    if (screen().reconnectionPanel.shown() || !cityIndexInAuction)
        return;
    playClick();
    OnlineGamePlayeScript(engine()).sendBid_FoldRequest(*cityIndexInAuction, std::nullopt);
}

void OnlineAuction::showFold(Seat seat)
{
    panel().setLabel(seat, nameOf(seat) + text("hasfolded_lbl"), foldedGrey);
}

void OnlineAuction::onReceivedBid_Fold_OnlinePlayer(std::string_view action, int amount,
                                                    Square square, bool isDone, Seat lastBidder,
                                                    Seat nextBidder)
{
    // A final result counts as a fold by `lastBidder`, whatever `action` says.
    if (isDone) {
        showFold(lastBidder);
        setFoldCityConfig_Online(square, nextBidder, amount);
        return;
    }
    if (action == protocol::actionBid)
        panel().setLabel(lastBidder, nameOf(lastBidder) + " : " + QString::number(amount),
                         palette::DiceColor(lastBidder));
    else if (action == protocol::actionFold)
        showFold(lastBidder);
    else
        return;

    AuctionView& view = screen().AuctionPanel;
    // The suggestion tops the bid by a random step but stops at the balance: a bid of 100 and a
    // step of 15 give 115, or 110 for a seat that has 110.
    const int suggestion = std::min(amount + engine().random().range(2, 20), balance(nextBidder));
    view.AuctionSlider.setRange(suggestion, balance(nextBidder));
    view.AuctionSlider.setValue(suggestion);
    view.suggestedBidAmtText.setText(QString::number(amount));
    panel().announce(nextBidder);

    if (nextBidder == ownSeat()) {
        takeBidTurn(amount);
    } else {
        panel().lockAll();
        stopCountdown();
    }
}

void OnlineAuction::takeBidTurn(int standingBid)
{
    startCountdown(bidTurnGreen);
    vibrate();
    // The standing bid has to be beaten, so a seat that has exactly that amount can only fold.
    const bool canBid = standingBid < balance(ownSeat());
    panel().unlock({.bid = canBid, .fold = true, .slider = canBid});
    if (!canBid) {
        panel().setLabel(ownSeat(), text("bidnotallowed_lbl"));
        onlineBidAmount_ = standingBid;
    }
}

void OnlineAuction::setFoldCityConfig_Online(Square square, Seat winner, int amount)
{
    // Checked before this method changes anything, so a result for a square that is already sold
    // does not award it a second time.
    if (!isProperty(square) || !board()[square].isForSale()) {
        qWarning("Dropped the result of an auction: square %d is not for sale", square);
        return;
    }
    cityIndexInAuction.reset();
    isAutomaticFoldSent = false;
    stopCountdown();
    instance<OnlineTurns>().isStopPlayerRunProgress = false;
    instance<MoneyAnimation>().isneedMoneyAnimInAuction = true;

    panel().award(square, winner, amount, markerTimes);
    afterInTurn(utilityLabels, [this, square] {
        instance<SquarePainter>().CheckUtilityPropertyHavingSameOwner(square);
    });
    // The marker sets off at 5.5, and the done step is asked for only then, with a further 0.4.
    afterInTurn(markerTimes.flies,
                [this] { instance<DoneStep>().renderDoneLayout(doneAfterMarker); });
}

} // namespace vendaro

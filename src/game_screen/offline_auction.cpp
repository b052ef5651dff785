/*
 * Runs an auction on one device, against computers or between people who pass it round.
 * renderAuctionLayout() lists the seats that take part, and bidTurnIndex_ marks the one to move.
 * After a bid or a seat's leaving, a pause follows and passChance() steps to the next seat: a
 * computer moves by itself, while a person gets the controls unlocked. foldTheBid() awards the
 * property to the highest entry in bidArray_ and hands over to DoneStep.
 */
#include "game_screen/offline_auction.h"

#include "board/board_view.h"
#include "board/palette.h"
#include "board/square_painter.h"
#include "game_screen/auction.h"
#include "game_screen/done_step.h"
#include "game_screen/game_view.h"
#include "game_screen/ui_manager.h"
#include "home/player_text.h"

#include <algorithm>

namespace vendaro {
namespace {

constexpr int AUCTION_BID_AMT_TO_ADD = 10;

/// The pause that follows each move.
namespace pause {
constexpr double openingBid = 1.5;
constexpr double computerBid = 1.3;
constexpr double computerLeaves = 1.5;
constexpr double lastComputerLeaves = 0.5;
constexpr double bidAgainstComputer = 1.5;
constexpr double passAndPlay = 0.8;
} // namespace pause

constexpr MarkerTimes markerTimes{.shows = 4.8, .flies = 5.5, .sounds = 4.8};
// Later than the last marker time, 5.5 s, so Done comes after the marker has flown.
constexpr double doneAfterSettlement = 5.8;

} // namespace

OfflineAuction::OfflineAuction(Engine& engine) : GameControllerBase(engine)
{
    screen().PassChaneAuctionPanel.passButton.onClick(
        [this] { PassChanceForAuctionButtonClicked(); });
}

Auction& OfflineAuction::panel() const
{
    return instance<Auction>();
}

void OfflineAuction::renderAuctionLayout()
{
    const int seatCount = record().player_Count;
    playClick();
    square_ = instance<uiManager>().currentPlayerPosition;
    panel().open(square_);

    bidArray_ = bidCountArray_ = bidMaxCountArray_ = PerSeat<int>(seatCount);
    bidIndexArray_.clear();
    // Pass-and-play lists seats from the one on turn, a game against computers from the first.
    // With four seats, index 2 on turn and index 3 in debt, the lists are 2, 0, 1 and 0, 1, 2. A
    // balance of 0 still takes part.
    Seat seat = record().isVirtualPlayer ? Seat() : seatOnTurn();
    for (int place = 0; place < seatCount; ++place, seat = seat.next(seatCount)) {
        if (record().isVirtualPlayer)
            bidMaxCountArray_[seat] = engine().random().range(3, 5);
        if (balance(seat) >= 0)
            bidIndexArray_.push_back(seat);
    }

    // The seat on turn must be in the list, so its balance may not be negative; otherwise the
    // index would point past the end.
    bidTurnIndex_ =
        static_cast<int>(std::ranges::find(bidIndexArray_, seatOnTurn()) - bidIndexArray_.begin());
    panel().announce(bidder());
    // Fold is not unlocked, so a person who opens the auction has to bid first.
    if (!isComputer(bidder()))
        panel().unlock({.bid = true, .slider = true});
}

void OfflineAuction::openForComputer()
{
    const Seat seat = seatOnTurn();
    boardView().lblBankerMessage.setText(nameOf(seat) + text("wantstoauction_lbl"), nameOf(seat));
    renderAuctionLayout();

    Random& random = engine().random();
    const int ceiling = random.range(10, 50);
    // Keeps a poor computer's opening low: with a ceiling of 40, a balance of 300 draws from 1 to
    // 40, but a balance of 30 only from 1 to 5. min() covers the rest: with a balance of 3, a draw
    // of 5 becomes a bid of 3.
    const int bid = std::min(balance(seat), random.range(1, balance(seat) < ceiling ? 5 : ceiling));
    acceptBid(bid, " : " + QString::number(bid));
    // Must follow acceptBid(), which has just set the bid plus 10. After an opening bid of 7 the
    // next amount is thus 8, not 17.
    panel().bidAmount = bid + 1;
    afterInTurn(pause::openingBid, [this] { passChance(); });
}

void OfflineAuction::bidBtnClicked()
{
    // Bid is unlocked only while the offer is covered, and the slider ends at the balance.
    const int offer = panel().offer();
    assert(offer <= balance(bidder()));
    const bool isAgainstComputer = record().isVirtualPlayer;
    acceptBid(offer, (isAgainstComputer ? " :  " : " : ") + dollars(offer));
    afterInTurn(isAgainstComputer ? pause::bidAgainstComputer : pause::passAndPlay,
                [this] { passChance(); });
}

void OfflineAuction::foldBtnClicked()
{
    playClick();
    // Locked at once, so that the buttons cannot be pressed again during the pause.
    panel().lockAll();
    // Against computers, a person's fold settles the auction immediately, and the computers do not
    // bid on among themselves. In pass-and-play only the folding seat drops out.
    if (record().isVirtualPlayer)
        foldTheBid();
    else
        leave("player_quit_lbl", pause::passAndPlay, pause::passAndPlay);
}

void OfflineAuction::acceptBid(int amount, const QString& label)
{
    bidArray_[bidder()] = amount;
    panel().setLabel(bidder(), nameOf(bidder()) + label);
    panel().bidAmount = amount + AUCTION_BID_AMT_TO_ADD;
    screen().AuctionPanel.suggestedBidAmtText.setText(QString::number(amount));
}

void OfflineAuction::leave(const char* labelKey, double settlesAfter, double passesAfter)
{
    panel().setLabel(bidder(), text(labelKey), palette::red);
    if (isLastButOne()) {
        // The seat can stay in the list here, as settlement reads bidArray_ only.
        afterInTurn(settlesAfter, [this] { foldTheBid(); });
        return;
    }
    // One step back, so that the next step forward reaches the seat that followed.
    bidIndexArray_.erase(bidIndexArray_.begin() + bidTurnIndex_--);
    afterInTurn(passesAfter, [this] { passChance(); });
}

void OfflineAuction::passChance()
{
    // When the first of four seats has left, the index is -1, and (-1 + 1) % 3 gives 0, the seat
    // that followed. From the last place it wraps round to 0 as well. bidder() must not be used
    // between such a leave and this line.
    bidTurnIndex_ = (bidTurnIndex_ + 1) % static_cast<int>(bidIndexArray_.size());
    panel().announce(bidder());
    if (record().isVirtualPlayer)
        passChanceForVPAuction();
    else
        passChanceForAuction();
}

void OfflineAuction::prepareSlider()
{
    Slider& slider = screen().AuctionPanel.AuctionSlider;
    slider.setRange(1, balance(bidder()));
    slider.setValue(panel().bidAmount);
}

void OfflineAuction::passChanceForVPAuction()
{
    prepareSlider();
    if (isComputer(bidder())) {
        virtualPlayerBidding();
        return;
    }
    const bool canBid = panel().offer() <= balance(bidder());
    if (!canBid)
        panel().setLabel(bidder(), text("bidnotallowed_lbl"));
    // Fold is open even when the offer is not covered, so that the person always has a move.
    panel().unlock({.bid = canBid, .fold = true, .slider = true});
}

void OfflineAuction::virtualPlayerBidding()
{
    Random& random = engine().random();
    const Seat seat = bidder();
    const int price = board()[square_].price;
    const int bid = panel().offer() + (balance(Seat()) <= 0 ? 0 : random.range(5, 50));
    // Multiplied before the integer division, which would otherwise give 0. A price of 220 and a
    // draw of 3 make 220 + 660 / 100 = 226, so the computer still bids 225 but leaves at 226.
    const int limit = price + random.range(1, 5) * price / 100;

    // The count is of bids already made here, without the opening one from openForComputer(). With
    // a maximum of 3, a fourth bid still passes this check and a fifth does not.
    if (bid > balance(seat) || bid >= limit || bidCountArray_[seat] > bidMaxCountArray_[seat]) {
        leave("comp_quit_lbl", pause::lastComputerLeaves, pause::computerLeaves);
        return;
    }
    ++bidCountArray_[seat];
    acceptBid(bid, " : " + dollars(bid));
    afterInTurn(pause::computerBid, [this] { passChance(); });
}

void OfflineAuction::passChanceForAuction()
{
    PassPromptView& prompt = screen().PassChaneAuctionPanel;
    prompt.title.setText(text("auction_lbl"));
    prompt.line.setText(text("passchance_lbl") + nameInSentence(nameOf(bidder())));
    prompt.token.setSprite(palette::tokenSprite(bidder()));
    // Nothing is unlocked yet: the slider and the buttons wait until the next bidder has the
    // device and presses the prompt's button.
    prompt.show();
}

void OfflineAuction::PassChanceForAuctionButtonClicked()
{
    playClick();
    screen().PassChaneAuctionPanel.hide();
    prepareSlider();
    panel().unlock({.bid = panel().offer() < balance(bidder()), .fold = true, .slider = true});
}

void OfflineAuction::foldTheBid()
{
    // Includes the bids of seats that have left. Of equal highest bids, max_element takes the
    // first, so the lower seat index wins.
    const auto highest = std::ranges::max_element(bidArray_);
    const Seat winner = Seat::fromIndex(static_cast<int>(highest - bidArray_.begin()));
    panel().award(square_, winner, *highest, markerTimes);
    instance<SquarePainter>().CheckUtilityPropertyHavingSameOwner(square_);
    instance<DoneStep>().renderDoneLayout(doneAfterSettlement);
}

} // namespace vendaro

/*
 * Sells one square to the last seat left in the bidding. In bids_ a seat still in has a number and
 * a seat that is out has none. Bids and folds meet in carryOn, which moves the turn, tells the
 * devices, and then either restarts the deadline or completes the purchase. A sale or an auction
 * nobody opened is reported through ended_.
 */
#include "server/rooms/auction.h"

#include "common/resource_manager.h"
#include "rules/transfers.h"
#include "server/refusal.h"
#include "server/rooms/moves.h"

#include <algorithm>

namespace vendaro::server {
namespace {

/// A little over the device's own countdown, so that its fold normally comes first.
constexpr Duration bidTime = std::chrono::seconds(ResourceManager::BIDDING_TURNTIMER) + 1500ms;

} // namespace

Auction::Auction(Scheduler& scheduler, GameState& state, Outbox& outbox,
                 std::function<void(Outcome)> ended)
    : state_(state), outbox_(outbox), ended_(std::move(ended)), bids_(state.standings.size()),
      deadline_(scheduler, [this] { onSilence(); })
{
}

void Auction::start(const protocol::InitiateAuction& request)
{
    requireLandedOnUnsold(state_, request.cityIndex);
    // The holder may not fold before the first bid, and that bid must exceed 0, so at least 1 is
    // needed.
    requireMoney(state_, state_.holder, 1);

    square_ = request.cityIndex;
    bidder_ = state_.holder;
    for (const Seat seat : bids_.seats())
        bids_[seat] = state_.isPlaying(seat) ? std::optional(0) : std::nullopt;
    const Time toldAt = outbox_.post(Audience::allBut(bidder_), [this](const RosterView&) {
        return protocol::StartAuction{*square_, bidder_.index()};
    });
    deadline_.setAt(toldAt + bidTime);
}

void Auction::answer(Seat seat, const protocol::SendBid& request)
{
    require(square_ == request.cityIndex, notAuctioned);
    require(seat == bidder_, notYourBid);
    if (request.action == protocol::actionFold) {
        require(hasBids(), firstBidYours);
        fold(seat);
        return;
    }
    const int amount = request.amount.value_or(0);
    require(amount > standingBid(), bidTooLow);
    requireMoney(state_, seat, amount);

    bids_[seat] = amount;
    carryOn(seat, protocol::actionBid);
}

void Auction::withdraw(Seat seat)
{
    // Before the first bid a seat drops out silently; later it folds, which is announced and may
    // complete the sale.
    if (hasBids() && bids_[seat])
        fold(seat);
    else
        bids_[seat].reset();
}

void Auction::cancel()
{
    square_.reset();
    deadline_.stop();
}

/// When the leader leaves the game, the best bid of those who remain stands again.
int Auction::standingBid() const
{
    return std::max_element(bids_.begin(), bids_.end())->value_or(0);
}

void Auction::fold(Seat seat)
{
    bids_[seat].reset();
    carryOn(seat, protocol::actionFold);
}

void Auction::carryOn(Seat lastBidder, std::string_view action)
{
    // A seat that withdraws out of turn leaves bidder_ alone. The loop ends because a fold leaves
    // at least one bid standing.
    if (lastBidder == bidder_) {
        do
            bidder_ = bidder_.next(bids_.size());
        while (!bids_[bidder_]);
    }
    // With bids of 30, 20 and none, the 20 folding puts two of three seats out, and bidder_ is
    // then the seat that pays 30.
    const bool isDone = std::count(bids_.begin(), bids_.end(), std::nullopt) == bids_.size() - 1;
    const Time toldAt = outbox_.post(Audience::everyone(), [&](const RosterView&) {
        return protocol::ReceiveBid{std::string(action), standingBid(),  *square_, isDone,
                                    lastBidder.index(),  bidder_.index()};
    });
    if (!isDone) {
        deadline_.setAt(toldAt + bidTime);
        return;
    }
    rules::purchase(state_.board, state_.ledger, bidder_, *square_, standingBid());
    outbox_.busyUntil(toldAt + purchaseReplay);
    // Comes after the purchase, which reads square_, and before ended_, which may let the holder
    // move again.
    cancel();
    ended_(Outcome::Sold);
}

void Auction::onSilence()
{
    if (hasBids()) {
        fold(bidder_);
        return;
    }
    cancel();
    ended_(Outcome::NeverOpened);
}

} // namespace vendaro::server

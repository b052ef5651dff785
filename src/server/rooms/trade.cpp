/*
 * Carries one trade offer at a time from the holder's request to its answer. The offer is checked,
 * stored and announced to the other seats, and a deadline starts. The owner's decision or the
 * passing of the deadline then ends it through conclude, the one place that clears the offer. A
 * request that fails a check throws before the stored offer, the board or the money is touched.
 */
#include "server/rooms/trade.h"

#include "rules/holdings.h"
#include "rules/transfers.h"
#include "server/refusal.h"
#include "server/rooms/moves.h"

namespace vendaro::server {

Trade::Trade(Scheduler& scheduler, GameState& state, Outbox& outbox)
    : state_(state), outbox_(outbox), deadline_(scheduler, [this] { deny(); })
{
}

void Trade::offer(const protocol::SendTradeOffer& request, Time answerBy)
{
    const Seat buyer = state_.holder;
    const Square square = request.cityIndex;
    require(!isPending(), lastOfferUnanswered);
    require(rules::canBidFor(state_.board, buyer, square), cannotOffer);
    requireMoney(state_, buyer, request.offerAmount);

    // The owner is read only once canBidFor has passed the square.
    offer_ = {buyer, *state_.board[square].owner, square, request.offerAmount};
    outbox_.post(Audience::allBut(buyer), [&](const RosterView& view) {
        return protocol::ReceiveTradeOffer{view.id(buyer), buyer.index(), square,
                                           offer_->owner.index(), offer_->amount};
    });
    deadline_.setAt(answerBy);
}

void Trade::decide(Seat seat, const protocol::SendTradeDecision& request)
{
    // The answer must repeat the square, amount and buyer of the open offer. If an offer of 500
    // has lapsed and one of 600 is open, a late yes to 500 is refused.
    require(awaits(seat) && request.cityIndex == offer_->square &&
                request.offerAmount == offer_->amount &&
                request.buyerIndex == offer_->buyer.index(),
            offerNotOpen);
    if (request.decision) {
        // The buyer's money is checked again, as it may have changed since the offer. On a refusal
        // the offer stays open and its deadline runs on.
        require(offer_->amount <= state_.money(offer_->buyer), buyerCannotPay);
        rules::trade(state_.board, state_.ledger, offer_->buyer, offer_->square, offer_->amount);
    }
    conclude(Audience::allBut(seat), request.decision);
}

void Trade::deny()
{
    if (isPending())
        conclude(Audience::everyone(), false);
}

void Trade::conclude(Audience audience, bool accepted)
{
    // A copy, because the decision is posted after offer_ is cleared. An offer must be pending
    // here.
    const Offer offer = *offer_;
    offer_.reset();
    deadline_.stop();
    outbox_.post(audience, [&](const RosterView& view) {
        return protocol::ReceiveTradeDecision{.ownerPlayerId = view.id(offer.owner),
                                              .ownerIndex = offer.owner.index(),
                                              .buyerPlayerId = view.id(offer.buyer),
                                              .buyerIndex = offer.buyer.index(),
                                              .cityIndex = offer.square,
                                              .decision = accepted,
                                              .offerAmount = offer.amount};
    });
}

} // namespace vendaro::server

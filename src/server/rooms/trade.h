#pragma once

#include "protocol/requests.h"
#include "server/rooms/game_state.h"
#include "server/rooms/outbox.h"

namespace vendaro::server {

/// The holder's offer for another seat's square, from the offer to the owner's answer.
class Trade {
public:
    Trade(Scheduler& scheduler, GameState& state, Outbox& outbox);

    bool isPending() const { return offer_.has_value(); }
    bool awaits(Seat seat) const { return offer_ && offer_->owner == seat; }

    /// These two throw Refused. An offer without an answer by `answerBy` is denied.
    void offer(const protocol::SendTradeOffer& request, Time answerBy);
    void decide(Seat seat, const protocol::SendTradeDecision& request);

    /// Denies the pending offer, if there is one, to everyone: the owner's panel must close too.
    void deny();

private:
    struct Offer {
        Seat buyer;
        Seat owner;
        Square square;
        int amount;
    };

    void conclude(Audience audience, bool accepted);

    GameState& state_;
    Outbox& outbox_;
    std::optional<Offer> offer_;
    Timer deadline_;
};

} // namespace vendaro::server

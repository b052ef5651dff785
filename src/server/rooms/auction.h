#pragma once

#include "protocol/requests.h"
#include "server/rooms/game_state.h"
#include "server/rooms/outbox.h"

namespace vendaro::server {

/// The auction of the square that the holder landed on. The holder opens with a bid; then the seats
/// bid or fold in turn until one is left, who pays its bid.
class Auction {
public:
    enum class Outcome { Sold, NeverOpened };

    /// `ended` is called when an auction ends by itself, not when it is cancelled.
    Auction(Scheduler& scheduler, GameState& state, Outbox& outbox,
            std::function<void(Outcome)> ended);

    bool isRunning() const { return square_.has_value(); }
    bool hasBids() const { return isRunning() && standingBid() > 0; }

    /// These two throw Refused.
    void start(const protocol::InitiateAuction& request);
    void answer(Seat seat, const protocol::SendBid& request);

    /// Takes a seat that left the game, other than the holder, out of the bidding.
    void withdraw(Seat seat);

    /// Ends the auction without a sale. The devices learn of it from the next turn.
    void cancel();

private:
    int standingBid() const;
    void fold(Seat seat);
    void carryOn(Seat lastBidder, std::string_view action);
    void onSilence();

    GameState& state_;
    Outbox& outbox_;
    std::function<void(Outcome)> ended_;
    std::optional<Square> square_;
    PerSeat<std::optional<int>> bids_; ///< 0 before a seat's first bid; none once it is out.
    Seat bidder_;
    Timer deadline_;
};

} // namespace vendaro::server

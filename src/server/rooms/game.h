#pragma once

#include "server/rooms/auction.h"
#include "server/rooms/moves.h"
#include "server/rooms/terms.h"
#include "server/rooms/trade.h"

namespace vendaro::server {

/// A room's game: whose turn it is, when it ends, and who is still in. Every `play` either does
/// what the seat asked or throws Refused and changes nothing.
class Game {
public:
    /// Announces the start. `won` is called once, before "playerWon" goes out.
    Game(Scheduler& scheduler, const Terms& terms, const Roster& roster, Outbox& outbox,
         std::function<void(Seat)> won);

    const GameState& state() const { return state_; }
    bool isOver() const { return state_.playingCount() < minSeats; }
    protocol::ReconnectionDataObject snapshot(const RosterView& view) const;

    /// Any request of moves.h.
    template <class Move>
    void play(Seat seat, const Move& move)
    {
        requireTurn(seat);
        makeMove(state_, outbox_, move);
        turn_.hasActed = true;
    }

    void play(Seat seat, const protocol::PassTurn& request);
    void play(Seat seat, const protocol::PlayerBankrupt& request);
    void play(Seat seat, const protocol::InitiateAuction& request);
    void play(Seat seat, const protocol::SendBid& request);
    void play(Seat seat, const protocol::SendTradeOffer& request);
    void play(Seat seat, const protocol::SendTradeDecision& request);

    /// The seat has left the room for good.
    void quit(Seat seat);

    /// The seat is back on a new connection. Its device waits for a "nextTurn", so a holder's turn
    /// starts again or ends.
    void welcomeBack(Seat seat);

private:
    enum class TurnEnd { Passed, RanOut };

    struct Turn {
        bool hasActed = false;   ///< A move of moves.h, such as the roll.
        bool hasOffered = false; ///< An offer for another seat's square.
        bool isRepeated = false;
        bool isEnding = false;       ///< Only the "nextTurn" is still to come.
        bool startsAgain = false;    ///< That "nextTurn" names the same seat.
        bool holderRejoined = false; ///< It ends as soon as its auction does.
        Duration pausedWith{};       ///< What was left of it when the auction began.

        /// Only a turn in which the seat did nothing counts towards a kick-out.
        bool isEmpty() const { return !hasActed && !hasOffered; }
    };

    void requireTurn(Seat seat) const;
    void startDeadline(Time turnShownAt);
    void onAuctionEnded(Auction::Outcome outcome);
    void endTurn(TurnEnd how);
    void handOver();
    void beginNextTurn();
    void remove(Seat seat, Audience audience);
    void announceWinner();

    Scheduler& scheduler_;
    const Terms& terms_;
    Outbox& outbox_;
    std::function<void(Seat)> won_;
    Time boardsLoadedAt_;
    GameState state_;
    Turn turn_;
    Auction auction_;
    Trade trade_;
    Timer deadline_;
    Timer nextTurn_;
};

} // namespace vendaro::server

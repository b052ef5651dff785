/*
 * Runs a game as a chain of turns driven by requests and two timers. A turn closes through
 * endTurn, which judges debt and idleness, or directly through handOver; handOver sets nextTurn_,
 * and beginNextTurn then picks the holder and resets turn_. Between those two steps state_.holder
 * still names the old seat, so turn_.isEnding is what shuts its requests out. Seats leave through
 * remove, which also finds out whether the game is over.
 */
#include "server/rooms/game.h"

#include "rules/transfers.h"
#include "server/refusal.h"

#include <algorithm>

namespace vendaro::server {
namespace {

using namespace protocol;

/// After "startBoard" the devices count down on the home screen, where they drop game events.
constexpr Duration countdown = 2500ms;
constexpr Duration sceneLoad = 1s;

/// How much longer than the device's turn timer the server waits.
constexpr Duration turnGrace = 3s;

constexpr Duration tradeAnswerTime = 20s;
constexpr Duration doneReturnsAfterDenial = 800ms;

// Both limits count a seat's turns in a row: endTurn sets a count back to 0 after a turn with a
// move or offer, or one that ends without debt.
constexpr int mostEmptyTurns = 3;
constexpr int mostTurnsInDebt = 2;

/// Where the devices put the token of a seat that is out.
constexpr Square outOfPlaySquare = squareCount - 1;

} // namespace

Game::Game(Scheduler& scheduler, const Terms& terms, const Roster& roster, Outbox& outbox,
           std::function<void(Seat)> won)
    : scheduler_(scheduler), terms_(terms), outbox_(outbox), won_(std::move(won)),
      boardsLoadedAt_(scheduler.now() + countdown + sceneLoad),
      state_(boardTable(terms.board), terms.seatCount, terms.fee()),
      auction_(scheduler, state_, outbox, [this](auto outcome) { onAuctionEnded(outcome); }),
      trade_(scheduler, state_, outbox), deadline_(scheduler, [this] { endTurn(TurnEnd::RanOut); }),
      nextTurn_(scheduler, [this] { beginNextTurn(); })
{
    const Time toldAt = outbox_.post(Audience::everyone(), [this](const RosterView&) {
        return StartBoard{.livePlayerCount = terms_.seatCount,
                          .currentTurnIndex = state_.holder.index(),
                          .turnTime = static_cast<int>(terms_.turnTime.count())};
    });
    // Runs before the seats that already left are removed, because removing the holder stops this
    // deadline again. Those removals can even end the game, and call won_, inside the constructor.
    startDeadline(toldAt + countdown);
    for (const Seat seat : roster.seats())
        if (roster[seat].hasLeft)
            quit(seat);
}

ReconnectionDataObject Game::snapshot(const RosterView& view) const
{
    ReconnectionDataObject snapshot = snapshotOf(state_, view);
    snapshot._id = terms_.roomId;
    snapshot.privateRoomCode = terms_.privateCode;
    return snapshot;
}

void Game::play(Seat seat, const PassTurn& request)
{
    // An auction without bids is dropped first, since requireTurn would otherwise refuse the
    // request. Once there is a bid, the auction stays and the request is refused.
    if (request.isEmptyTurn && seat == state_.holder && !auction_.hasBids())
        auction_.cancel();
    requireTurn(seat);
    if (request.isEmptyTurn) {
        // Treated like a missed deadline, so a holder in debt is out at once instead of getting
        // another turn.
        endTurn(TurnEnd::RanOut);
        return;
    }
    // A device also offers Done after a deal with the bank that came before the roll.
    require(turn_.hasActed, rollFirst);
    endTurn(TurnEnd::Passed);
}

void Game::play(Seat seat, const PlayerBankrupt&)
{
    // Checked without requireTurn, so the holder can also give up during an auction or while the
    // "nextTurn" is pending.
    require(!isOver() && state_.isPlaying(seat), gameOverForYou);
    require(seat == state_.holder, notYourTurn);
    quit(seat);
}

void Game::play(Seat seat, const InitiateAuction& request)
{
    requireTurn(seat);
    require(!trade_.isPending(), offerUnanswered);
    // Can throw, so it comes before the deadline is touched. The time left is kept in pausedWith,
    // and a sale normally gives it back to the turn.
    auction_.start(request);
    turn_.pausedWith = deadline_.due() - scheduler_.now();
    deadline_.stop();
}

void Game::play(Seat seat, const SendBid& request)
{
    auction_.answer(seat, request);
}

void Game::play(Seat seat, const SendTradeOffer& request)
{
    requireTurn(seat);
    // The device clears its screen, Done included, with a tenth of its timer left.
    const Duration tenth = terms_.turnTime / 5;
    // Undoes the sum in startDeadline, so the two must change together. With a turnTime of 30s the
    // deadline falls 63s after the turn is shown, the screen clears at 54s, and an offer lapses by
    // 50.2s, which leaves 3s to press Done.
    const Time screenCleared = deadline_.due() - turnGrace - tenth;
    const Duration timeToPress = std::min<Duration>(3s, tenth);
    trade_.offer(request, std::min(scheduler_.now() + tradeAnswerTime,
                                   screenCleared - timeToPress - doneReturnsAfterDenial));
    // Set only after the offer was accepted, so a refused offer does not save the turn from
    // counting as empty.
    turn_.hasOffered = true;
}

void Game::play(Seat seat, const SendTradeDecision& request)
{
    trade_.decide(seat, request);
}

void Game::quit(Seat seat)
{
    // Does nothing for a seat that is already out, so leaving after a bankruptcy is not announced
    // twice.
    if (!isOver() && state_.isPlaying(seat))
        remove(seat, Audience::allBut(seat));
}

void Game::welcomeBack(Seat seat)
{
    if (seat != state_.holder || turn_.isEnding)
        return;
    // A device that returns from the search screen has yet to open the board.
    outbox_.busyUntil(scheduler_.now() + sceneLoad);
    // An auction with bids concerns the other seats too, so it runs to its end first. One without
    // bids is cancelled by either branch below.
    if (auction_.hasBids()) {
        turn_.holderRejoined = true;
    } else if (state_.hasRolled || turn_.isRepeated) {
        endTurn(TurnEnd::Passed);
    } else {
        // Skips endTurn, so the interrupted turn adds nothing to the empty or debt counts. A turn
        // restarts this way only once, because isRepeated sends the next return to endTurn.
        turn_.startsAgain = true;
        handOver();
    }
}

void Game::requireTurn(Seat seat) const
{
    require(!isOver(), gameOver);
    require(seat == state_.holder && !turn_.isEnding, notYourTurn);
    require(!auction_.isRunning(), auctionRunning);
}

void Game::startDeadline(Time turnShownAt)
{
    deadline_.setAt(turnShownAt + 2 * terms_.turnTime + turnGrace);
}

void Game::onAuctionEnded(Auction::Outcome outcome)
{
    if (outcome == Auction::Outcome::NeverOpened)
        endTurn(TurnEnd::RanOut);
    else if (turn_.holderRejoined)
        endTurn(TurnEnd::Passed);
    else
        deadline_.setIn(turn_.pausedWith);
}

void Game::endTurn(TurnEnd how)
{
    const Seat seat = state_.holder;
    Standing& standing = state_.standings[seat];
    const bool inDebt = state_.money(seat) < 0;
    standing.turnsInDebt = inDebt ? standing.turnsInDebt + 1 : 0;
    standing.emptyTurns = turn_.isEmpty() ? standing.emptyTurns + 1 : 0;

    // A holder in debt who passes is kept the first time and removed the second time in a row; one
    // who lets the time run out is removed at once. Debt is judged before idleness.
    if (inDebt && (how == TurnEnd::RanOut || standing.turnsInDebt >= mostTurnsInDebt)) {
        // The seat's own device did not declare this, so it is told as well.
        remove(seat, Audience::everyone());
    } else if (standing.emptyTurns >= mostEmptyTurns) {
        outbox_.post(Audience::only(seat),
                     [](const RosterView&) { return Kickout{mostEmptyTurns}; });
        remove(seat, Audience::allBut(seat));
    } else {
        handOver();
    }
}

/// Closes the turn. Calling it again only moves the one "nextTurn" behind newer events.
void Game::handOver()
{
    // Both belong to the turn being closed. An auction left running could later end and act on a
    // turn that is already over.
    trade_.deny();
    auction_.cancel();
    deadline_.stop();
    turn_.isEnding = true;
    if (isOver())
        nextTurn_.stop();
    else
        nextTurn_.setAt(outbox_.settledAt());
}

void Game::beginNextTurn()
{
    // The holder may have gone bankrupt since the restart was arranged; then the next playing seat
    // takes over. This is read before turn_ is replaced.
    const bool repeats = turn_.startsAgain && state_.isPlaying(state_.holder);
    const Seat seat = repeats ? state_.holder : state_.nextPlaying(state_.holder);
    turn_ = {.isRepeated = repeats};
    state_.holder = seat;
    state_.hasRolled = false;
    startDeadline(outbox_.post(Audience::everyone(), [&](const RosterView& view) {
        return NextTurn{view.id(seat), seat.index(), snapshot(view)};
    }));
}

void Game::remove(Seat seat, Audience audience)
{
    if (trade_.awaits(seat) || seat == state_.holder)
        trade_.deny();
    state_.standings[seat].status = player_status::BANKRUPT;
    state_.standings[seat].position = outOfPlaySquare;
    rules::sellOut(state_.board, state_.ledger, seat);
    outbox_.post(
        audience,
        [seat](const RosterView& view) {
            return PlayerBankrupted{view.id(seat), seat.index()};
        },
        boardsLoadedAt_);

    // While a turn is ending, handOver runs again so that the "nextTurn" follows the bankruptcy
    // just posted. Otherwise the turn goes on, and the seat only leaves any auction.
    if (isOver() || seat == state_.holder || turn_.isEnding)
        handOver();
    else
        auction_.withdraw(seat);
    if (isOver())
        announceWinner();
}

void Game::announceWinner()
{
    // The search comes back to the holder if nobody else is playing, so it finds the survivor
    // whether or not that is the holder.
    const Seat winner = state_.nextPlaying(state_.holder);
    outbox_.post(Audience::everyone(), [winner](const RosterView& view) {
        return PlayerWon{view.id(winner), winner.index()};
    });
    won_(winner);
}

} // namespace vendaro::server

/*
 * Moves tokens along the ring after a roll and starts what follows a landing. MovePlayer sets a
 * walker going and schedules two separate steps, one that opens the landing's panel and one that
 * records and lays out the new square. Meanwhile update advances the walkers frame by frame and
 * sends flagged tokens on from a chance square to the rest house. The seat's record changes only
 * when TokenLayout is called, so it lags behind the walker until then.
 */
#include "board/token_walk.h"

#include "board/board_view.h"
#include "board/game_conroller.h"
#include "board/rolling_dice.h"
#include "board/token_layout.h"
#include "game_screen/buy_cards.h"
#include "game_screen/done_step.h"
#include "game_screen/landing.h"
#include "game_screen/money_animation.h"
#include "game_screen/tax_squares.h"
#include "game_screen/ui_manager.h"
#include "rules/movement.h"

namespace vendaro {
namespace {

using namespace TaxableProperties;

constexpr double handOverDelay = 1.5;
// Seconds, indexed by die face less one. Faces 4 and 5 wait 2.1 and 2.2, longer than
// handOverDelay, so their panel step falls due before the layout.
constexpr std::array<double, rules::dieFaces> layoutDelayByDie = {0.9, 1.1, 1.1, 2.1, 2.2, 1.4};
constexpr double doneAfterStart = 0.5;

} // namespace

TokenWalk::TokenWalk(Engine& engine) : GameControllerBase(engine)
{
    // walkers_ is indexed by seat, so the tokens must come in seat order here.
    for (TokenView& token : boardView().tokens.all())
        walkers_.append(FollowThePath(token));
}

void TokenWalk::MovePlayer(Seat seat)
{
    const GameConroller& turns = instance<GameConroller>();
    FollowThePath& walker = walkers_[seat];
    walker.walkTo(rules::advance(walker.startWayPoint(), turns.diceSideThrown));

    handOverLanding(seat);
    // This one may outlast the turn: a roll of 5 onto START can be done before it.
    after(layoutDelayByDie.at(turns.diceSideThrown - 1), [this, &walker, seat] {
        instance<TokenLayout>().getcountofPlayerOnSamePosition(seat, walker.startWayPoint());
    });
}

void TokenWalk::handOverLanding(Seat seat)
{
    afterInTurn(handOverDelay, [this, seat] {
        if (instance<GameConroller>().isCurrentturnPlayer)
            setPlayerPanel(seat, walkers_[seat].startWayPoint());
    });
}

TokenWalk::Journey TokenWalk::journeyOf(Seat seat) const
{
    const FollowThePath& walker = walkers_[seat];
    Journey journey{.end = walker.destination(), .passesStart = walker.isStartAhead()};
    if (isGoToRestHouse_[seat] && (journey.end == CHANCE || journey.end == CHANCE_2)) {
        // This must come before end is replaced, since it asks about the second walk from the
        // chance square. From 25 to 19 the ring leads over START; from 10 to 19 it does not.
        journey.passesStart = journey.passesStart || rules::passesStart(journey.end, REST_HOUSE);
        journey.end = REST_HOUSE;
    }
    return journey;
}

void TokenWalk::standStill()
{
    const auto& players = instance<uiManager>()._playerArr;
    for (Seat seat : players.seats()) {
        walkers_[seat].setWayPoint(players[seat].Token.currentPosition);
        // A flag left set would make update send a token that stands on a chance square off again.
        isGoToRestHouse_[seat] = false;
    }
}

void TokenWalk::update()
{
    for (Seat seat : walkers_.seats()) {
        if (isGoToRestHouse_[seat] && !isWalking(seat))
            setOffForRestHouse(seat);
        // Tested afresh, so a token that has just been sent off takes its first step in this same
        // frame.
        if (isWalking(seat))
            walk(seat);
    }
}

void TokenWalk::setOffForRestHouse(Seat seat)
{
    // The flag stays set, so this is tried again on the next frame.
    if (instance<RollingDice>().isRolling(seat))
        return;
    const Square from = walkers_[seat].startWayPoint();
    if (from == CHANCE || from == CHANCE_2)
        walkers_[seat].walkTo(REST_HOUSE);
    else
        isGoToRestHouse_[seat] = false;
}

void TokenWalk::walk(Seat seat)
{
    FollowThePath& walker = walkers_[seat];
    const auto [leavesLastSquare, arrives] = walker.MoveToken(engine().deltaTime());
    if (leavesLastSquare)
        instance<MoneyAnimation>().settleWithBank(seat, rules::startBonus);

    // Arriving at the chance square itself leaves the flag set, and a later update sends the token
    // on. The second walk has no delayed layout step of its own, so the layout is called here, and
    // no panel is opened.
    if (arrives && isGoToRestHouse_[seat] && walker.startWayPoint() == REST_HOUSE) {
        isGoToRestHouse_[seat] = false;
        instance<TokenLayout>().getcountofPlayerOnSamePosition(seat, REST_HOUSE);
    }
}

void TokenWalk::setPlayerPanel(Seat seat, Square playerPos)
{
    instance<BuyCards>().close(); // an information card that was opened during the walk
    instance<uiManager>().currentPlayerPosition = playerPos;
    switch (kindOf(playerPos)) {
    case SquareKind::Start: return instance<DoneStep>().renderDoneLayout(doneAfterStart);
    case SquareKind::TaxOrCard:
        return instance<TaxSquares>().payTaxForTaxableProperties(playerPos, seat);
    case SquareKind::City:
    case SquareKind::Utility: return instance<Landing>().getPropertyAvaibility(playerPos, seat);
    }
}

} // namespace vendaro

#include "board/online_turns.h"

#include "board/board_view.h"
#include "board/game_conroller.h"
#include "board/palette.h"
#include "board/rolling_dice.h"
#include "game_screen/auction.h"
#include "game_screen/board_dimming.h"
#include "game_screen/game_over.h"
#include "game_screen/game_view.h"
#include "game_screen/messages.h"
#include "game_screen/online_auction.h"
#include "game_screen/owner_markers.h"
#include "game_screen/ui_manager.h"
#include "online/online_game_playe_script.h"
#include "transactions/transaction_manager.h"

namespace vendaro {
namespace {

constexpr QColor timerYellow(255, 235, 4);
constexpr double warningFill = 0.26;
constexpr double clearingFill = 0.1;

} // namespace

void OnlineTurns::setDiceTouchEnabledDesabled_onLine(Seat seat)
{
    GameConroller& turns = instance<GameConroller>();
    turns.isCurrentturnPlayer = getIsCurrentPlayer(seat);
    turns.announceTurn();

    isPutturnIndicator = true;
    boardView().seats[seat].turnTimer.setTint(timerYellow);
    boardView().seats[seat].turnTimer.show();

    for (Seat other : seats()) {
        boardView().seats[other].turnArrow.setShown(other == seat);
        if (other != seat)
            instance<RollingDice>().putAway(other);
    }
    instance<RollingDice>().present(seat, turns.isCurrentturnPlayer);
}

void OnlineTurns::setNextPlayerTurn_onLine(Seat next, const QString& nextPlayerId)
{
    GameConroller& turns = instance<GameConroller>();
    // The turn that ran out passes at once, but the message that says so stays to its own end.
    const bool isTellingTimeUp = isTimeUpTold_ && screen().taxPanel.shown();
    playSound(Sound::TurnChange, 0.1);
    turns.voidPendingSteps();
    turns.setAllLayoutsInvisible();
    if (isTellingTimeUp) {
        screen().taxPanel.show();
        instance<BoardDimming>().dim();
    }
    instance<OwnerMarkers>().setAllOwnedCities_Token();
    screen().doneButton.setTransparent(false);
    screen().bankruptButton.hide();

    turns.diceSideThrown = 0;
    turns.isLandingSettled = false;
    issetLayout_ = false;
    isTimeUpTold_ = false;
    isDoneButtonClickedByCurrentPlayer = false;
    instance<OnlineAuction>().isAutomaticFoldSent = false;
    instance<OnlineAuction>().isBidTurnAssigned = false;
    instance<Auction>().isAuction = false;
    // Done clears this too, but a turn that ran out of time has had no Done.
    instance<TransactionManager>().isRealPlayerBankrupted = false;
    resetTimers();

    if (nextPlayerId == record().currentPlayer.player_Id)
        vibrate();
    turns.currentTurnIndex = next;
    setDiceTouchEnabledDesabled_onLine(next);
}

void OnlineTurns::resetTimers()
{
    isPutturnIndicator = false;
    for (SeatView& seat : boardView().seats.all()) {
        seat.turnTimer.setFill(1);
        seat.turnTimer.hide();
    }
}

bool OnlineTurns::isOwnTurnRunningOut() const
{
    return isOwnTurnOpen() && boardView().seats[seatOnTurn()].turnTimer.fill() < warningFill;
}

bool OnlineTurns::isOwnTurnUntold() const
{
    // A seat whose connection was lost has been told so, and is covered until the next turn.
    return isPutturnIndicator && getIsCurrentPlayer(seatOnTurn()) && !isTimeUpTold_ &&
           !record().isreconnect && !screen().reconnectionPanel.shown();
}

void OnlineTurns::tellTimeRanOut()
{
    isTimeUpTold_ = true;
    instance<Messages>().renderMessageLayout(text("turn_time_up_msg"));
}

void OnlineTurns::update()
{
    if (!isPutturnIndicator || isStopPlayerRunProgress)
        return;

    SeatView& seat = boardView().seats[seatOnTurn()];
    const double fill =
        std::max(0.0, seat.turnTimer.fill() - 0.5 / record().waitTime * engine().deltaTime());
    seat.turnTimer.setFill(fill);

    const bool isOwnTurn = getIsCurrentPlayer(seatOnTurn());
    if (fill < warningFill && isOwnTurn)
        seat.turnTimer.setTint(palette::red);
    if (fill < clearingFill && !std::exchange(issetLayout_, true)) {
        // The clearing takes away whatever the holder has open, so the holder is told why. The
        // result of an auction that has just ended is shown first, and the holder told at the end.
        const bool isCutOff = isOwnTurnOpen() && !instance<Auction>().isAuction;
        seat.die.diceBtn.setInteractable(false);
        instance<GameConroller>().setAllLayoutsInvisible();
        if (isCutOff)
            tellTimeRanOut();
    }
    if (fill == 0 && isOwnTurn && !std::exchange(isDoneButtonClickedByCurrentPlayer, true))
        endTurnOnTimeOut();
}

void OnlineTurns::endTurnOnTimeOut()
{
    // Whatever is still open would make a move in a turn that the server is told is over.
    instance<GameConroller>().voidPendingSteps();
    instance<GameConroller>().setAllLayoutsInvisible();
    if (balance(seatOnTurn()) >= 0) {
        OnlineGamePlayeScript(engine()).PassTurnToNextPlayer(true);
        if (isOwnTurnUntold())
            tellTimeRanOut();
        return;
    }
    OnlineGamePlayeScript(engine()).declaredBankrupt();
    instance<GameOver>().showBankruptPanelAndLeave();
}

} // namespace vendaro

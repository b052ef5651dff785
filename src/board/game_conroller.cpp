/*
 * Runs the turn cycle of the board: start() picks up wherever the game stands, and PassTurn closes
 * an offline turn and opens the next. The state of a turn lies in public fields such as
 * currentTurnIndex and diceSideThrown, which a roll in RollingDice sets too. The turn serial ties
 * delayed work to its turn, because a step that finds the serial changed drops itself. In an
 * online game start() hands over to OnlineTurns, which opens the turns from then on.
 */
#include "board/game_conroller.h"

#include "board/board_view.h"
#include "board/online_turns.h"
#include "board/rolling_dice.h"
#include "board/square_painter.h"
#include "board/token_layout.h"
#include "board/token_walk.h"
#include "game_screen/auction.h"
#include "game_screen/board_dimming.h"
#include "game_screen/buy_cards.h"
#include "game_screen/done_step.h"
#include "game_screen/game_view.h"
#include "game_screen/money_animation.h"
#include "game_screen/owner_markers.h"
#include "game_screen/ui_manager.h"
#include "saved_games/saved_games.h"
#include "transactions/action_bar.h"
#include "transactions/debt_flow.h"
#include "transactions/outer_panels.h"

namespace vendaro {

struct GameConroller::Parts {
    Engine& engine;
    OnlineTurns onlineTurns{engine};
    RollingDice dice{engine};
    TokenLayout layout{engine};
    TokenWalk walk{engine};
};

GameConroller::GameConroller(Engine& engine) : GameControllerBase(engine), parts_(new Parts{engine})
{
}

// Parts is complete only in this file, and unique_ptr needs the complete type to delete it.
GameConroller::~GameConroller() = default;

void GameConroller::start()
{
    const uiManager& ui = instance<uiManager>();
    if (!ui.hasGame())
        return;

    parts_->walk.standStill();
    parts_->layout.placeAll();
    if (ui.isResumed())
        diceclickCount = settings().getInt(ResourceManager::DICE_CLICKED_COUNT);

    if (isOnline()) {
        currentTurnIndex = record().Room.currentTurnIndex;
        parts_->onlineTurns.setDiceTouchEnabledDesabled_onLine(currentTurnIndex);
        return;
    }

    const Seat seat = currentTurnIndex;
    // Debt is looked at before the roll: a seat that threw 4 and now stands at -50 goes to its
    // debt steps, not to resumeAfterRoll.
    if (balance(seat) < 0) {
        SetDiceActiveEnable(seat); // puts every die away
        if (isComputer(seat))
            instance<ActionBar>().BottomLayoutLayoutVisibility(); // starts its debt steps
        else
            instance<DebtFlow>().DisplayInsufficientLayoutWhenPlayerHasProprty_House();
    } else if (diceSideThrown != 0) {
        resumeAfterRoll(seat);
    } else {
        SetDiceActiveEnable(seat);
        setarrowdisable_exceptcurrentplayer();
    }
}

void GameConroller::PassTurn()
{
    // Comes first, so that steps still scheduled for the old turn find another serial and leave
    // the new turn alone.
    voidPendingSteps();
    instance<OwnerMarkers>().setAllOwnedCities_Token();
    instance<BoardDimming>().disableBuildAnim();
    instance<ActionBar>().setActionPanelDisable();
    // start() takes any value but 0 for a roll that is still to be finished, so this is reset
    // before the save below.
    diceSideThrown = 0;
    isLandingSettled = false;
    isWalkToCome = false;
    currentTurnIndex = checkForPlayerStatus(currentTurnIndex);
    // Before the next seat rolls, so that a program ended from now on loses no more than its turn.
    instance<SavedGames>().saveAtTurnEnd();

    playSound(Sound::TurnChange, 0.1);
    if (!isComputer(currentTurnIndex))
        vibrate();
    SetDiceActiveEnable(currentTurnIndex);
    setarrowdisable_exceptcurrentplayer();
}

// Moves on at least once, so the seat itself comes back only when all the others are bankrupt.
// With seat 2 bankrupt, seat 1 is followed by seat 3. At least one seat must be in play, or the
// loop would not end.
Seat GameConroller::checkForPlayerStatus(Seat seat) const
{
    const auto& players = instance<uiManager>()._playerArr;
    do
        seat = seat.next(players.size());
    while (players[seat].status == player_status::BANKRUPT);
    return seat;
}

void GameConroller::announceTurn()
{
    boardView().lblBankerMessage.setText(nameOf(currentTurnIndex) + text("turn_lbl"),
                                         nameOf(currentTurnIndex));
    for (Seat seat : seats())
        boardView().seats[seat].setOnTurn(seat == currentTurnIndex);
}

void GameConroller::SetDiceActiveEnable(Seat seat)
{
    announceTurn();
    RollingDice& dice = parts_->dice;
    // A balance of exactly 0 may still roll. Below that, the seat's own die is put away with the
    // others.
    const bool mayRoll = balance(seat) >= 0;
    for (Seat other : seats())
        if (other != seat || !mayRoll)
            dice.putAway(other);

    if (!mayRoll || screen().doneButton.shown() || screen().bankruptButton.shown())
        return;
    // present unlocks the die and DiceBtnClicked locks it again, so a computer's roll has to come
    // second.
    dice.present(seat, true);
    if (isComputer(seat))
        dice.DiceBtnClicked(seat);
}

void GameConroller::resumeAfterRoll(Seat seat)
{
    // The roll of this turn was made before the game was left or the program ended: its die shows
    // what it threw. A roll kept at the moment it was made still has its walk to come.
    constexpr double doneStepDelay = 1;

    announceTurn();
    for (Seat other : seats())
        parts_->dice.putAway(other);
    parts_->dice.showThrown(seat, diceSideThrown);
    for (SeatView& view : boardView().seats.all())
        view.turnArrow.hide();

    // The walk is asked about first because landing follows it, and its flag is cleared as it is
    // read so that the walk starts once. A landing not yet settled is handed over again without
    // moving the token.
    if (std::exchange(isWalkToCome, false))
        parts_->walk.MovePlayer(seat);
    else if (isLandingSettled)
        instance<DoneStep>().renderDoneLayout(doneStepDelay);
    else
        parts_->walk.handOverLanding(seat);
}

void GameConroller::setarrowdisable_exceptcurrentplayer()
{
    // A computer seat rolls by itself in SetDiceActiveEnable, so it gets no arrow to prompt a
    // press.
    for (Seat seat : seats())
        boardView().seats[seat].turnArrow.setShown(seat == currentTurnIndex && !isComputer(seat));
}

// The auction is closed here too, so the online timer that waited for it is let run again at the
// end.
void GameConroller::setAllLayoutsInvisible()
{
    screen().doneButton.hide();
    for (SeatView& seat : boardView().seats.all())
        seat.turnArrow.hide();

    instance<ActionBar>().hideHints();
    instance<ActionBar>().setActionPanelDisable();
    instance<OuterPanels>().closeAll();
    instance<MoneyAnimation>().hideNotes();
    instance<BuyCards>().close();
    instance<Auction>().setAuctionPanelDesable();
    screen().PassChaneAuctionPanel.hide();
    screen().taxPanel.hide();
    instance<BoardDimming>().disableBuildAnim();
    instance<BoardDimming>().restore();
    parts_->onlineTurns.isStopPlayerRunProgress = false;
}

void GameConroller::setBankPopUpactive(const QString& message, bool isWait)
{
    constexpr double wait = 1.5;
    constexpr double duration = 3;

    BankerBubbleView& bubble = boardView().bankMsgPopUp;
    bubble.onlineBankerMessage.setText(message);
    // Scheduled with after and not afterInTurn, so the bubble still closes if the turn changes
    // meanwhile. With the wait it is gone 4.5 seconds after the call.
    const auto show = [this, &bubble] {
        bubble.show();
        after(duration, [&bubble] { bubble.hide(); });
    };
    if (isWait)
        after(wait, show);
    else
        show();
}

} // namespace vendaro

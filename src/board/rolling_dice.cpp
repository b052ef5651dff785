/*
 * Rolls the dice and shows them. A local press and a roll from another device both end in
 * renderDiceAnimation, which spins the die, settles its value, records it in GameConroller and
 * starts the token's walk. Only the local roll draws a value and reports it to the server.
 */
#include "board/rolling_dice.h"

#include "board/board_view.h"
#include "board/game_conroller.h"
#include "board/palette.h"
#include "board/token_walk.h"
#include "game_screen/ui_manager.h"
#include "online/online_game_playe_script.h"
#include "rules/movement.h"
#include "saved_games/saved_games.h"

namespace vendaro {
namespace {

constexpr double spinTime = 0.5;
constexpr int mostDraws = 3;

QString faceOf(int value)
{
    return "Sprites/dice" + QString::number(value);
}

void showSpinning(DieView& die, bool spinning)
{
    die.diceBtn.setShown(!spinning);
    die.rollingDiceAnim.setShown(spinning);
}

} // namespace

RollingDice::RollingDice(Engine& engine) : GameControllerBase(engine)
{
    for (Seat seat : Seats(maxSeats))
        boardView().seats[seat].die.diceBtn.onClick([this, seat] { DiceBtnClicked(seat); });
}

void RollingDice::present(Seat seat, bool unlocked)
{
    DieView& die = boardView().seats[seat].die;
    die.diceBtn.setInteractable(unlocked);
    die.diceBtn.setSprite(faceOf(rules::dieFaces));
    die.diceBtn.setTint(palette::DiceColor(seat));
    showSpinning(die, false);
    die.show();
}

void RollingDice::putAway(Seat seat)
{
    DieView& die = boardView().seats[seat].die;
    die.diceBtn.setInteractable(false);
    die.hide();
}

void RollingDice::showThrown(Seat seat, int value)
{
    present(seat, false);
    boardView().seats[seat].die.diceBtn.setSprite(faceOf(value));
}

void RollingDice::DiceBtnClicked(Seat seat)
{
    boardView().seats[seat].turnArrow.hide();
    // Locked before the spin begins, so a second press cannot start another roll.
    boardView().seats[seat].die.diceBtn.setInteractable(false);
    run(renderDiceAnimation(seat, std::nullopt));
}

void RollingDice::onlineRollDice(int dicevalue, Seat seat)
{
    run(renderDiceAnimation(seat, dicevalue));
}

Routine RollingDice::renderDiceAnimation(Seat seat, std::optional<int> givenValue)
{
    GameConroller& turns = instance<GameConroller>();
    DieView& die = boardView().seats[seat].die;
    // Kept from before the wait, to tell afterwards whether the turn was dropped during the spin.
    const int turn = turns.turnSerial();

    playSound(Sound::Dice, 0.5);
    ++turns.diceclickCount;
    rolling_ = seat;
    showSpinning(die, true);
    co_await Wait{spinTime};

    // Another seat may have begun to roll during the wait, and its mark must stay. This and the
    // end of the spin come before the serial check, so a dropped roll does not leave its die
    // spinning.
    if (rolling_ == seat)
        rolling_.reset();
    showSpinning(die, false);
    if (turns.turnSerial() != turn)
        co_return;

    const int value = givenValue ? *givenValue : draw(seat);
    die.diceBtn.setSprite(faceOf(value));
    // Set before keepRoll, because a resumed game knows from this value that a roll was made.
    turns.diceSideThrown = value;
    turns.currentTurnIndex = seat;
    instance<SavedGames>().keepRoll(); // before its rent or tax can be paid
    if (!givenValue && isOnline())
        OnlineGamePlayeScript(engine()).rollDice(value);
    instance<TokenWalk>().MovePlayer(seat);
}

// Draws again when the value leads to a sold-out square, but the third draw stands whatever it
// hits, so the loop ends even if every square in reach is sold out. With one such square among
// six, an even die still lands there once in 216 rolls.
int RollingDice::draw(Seat seat)
{
    const Square from = instance<uiManager>()._playerArr[seat].Token.currentPosition;
    for (int draws = 1;; ++draws) {
        const int value = engine().random().range(0, rules::dieFaces) + 1;
        if (draws == mostDraws || !board()[rules::advance(from, value)].isSoldOut())
            return value;
    }
}

} // namespace vendaro

#include "game_screen/tax_squares.h"

#include "board/game_conroller.h"
#include "board/token_walk.h"
#include "game_screen/done_step.h"
#include "game_screen/messages.h"
#include "game_screen/money_animation.h"
#include "transactions/debt_flow.h"

namespace vendaro {
namespace {

namespace at {
constexpr double notesFly = 1.7;
constexpr double personsDebtFlow = 3.6;
constexpr double doneStep = 4.5;
} // namespace at

} // namespace

void TaxSquares::payTaxForTaxableProperties(Square playerPos, Seat seat)
{
    playSound(Sound::Card);
    // Asked for before the money moves, so that a debt is not handled while the message is up.
    instance<DoneStep>().renderDoneLayout(at::doneStep);
    apply(playerPos, seat, rules::taxOutcome(playerPos, instance<GameConroller>().diceSideThrown));

    // A computer's debt steps start with the notes, which refresh the action bar.
    if (balance(seat) < 0 && !isComputer(seat))
        instance<DebtFlow>().scheduleOnce(at::personsDebtFlow);
}

void TaxSquares::apply(Square square, Seat seat, const rules::TaxOutcome& outcome)
{
    MoneyAnimation& money = instance<MoneyAnimation>();
    instance<Messages>().showSquareMessage(text(outcome.messageKey), square);
    money.settleWithBank(seat, outcome.amount);
    afterInTurn(at::notesFly, [&money, seat, amount = outcome.amount] {
        if (amount < 0)
            money.flyToBank(seat, -amount);
        else
            money.flyFromBank(seat, amount);
    });
    if (outcome.goesToRestHouse)
        instance<TokenWalk>().sendToRestHouse(seat);
}

} // namespace vendaro

/*
 * Shows payments as counting labels, flying notes and a floating amount. Labels count from the old
 * balance to the one already in the ledger; only settleWithBank() changes a balance here. A flight
 * is a set of timers that launch and hide three notes and show the amount, while update() moves
 * the visible notes towards target_ in each frame.
 */
#include "game_screen/money_animation.h"

#include "board/animations.h"
#include "board/board_geometry.h"
#include "board/board_view.h"
#include "game_screen/game_view.h"
#include "transactions/action_bar.h"

namespace vendaro {
namespace {

constexpr int dollarsPerFrame = 10;
constexpr double noteSpeed = 15 * geometry::pixelsPerUnit;
constexpr std::array noteOffsets = {geometry::units(0, 0), geometry::units(0.18, -0.1),
                                    geometry::units(0.12, 0.1)};

namespace at {
constexpr double secondNote = 0.3;
constexpr double thirdNote = 0.6;
constexpr double bankRests = 1.3;
constexpr double notesVanishAtBank = 1.4;
constexpr double notesVanishAtSeat = 1.7;
constexpr double amountShows = 1.55;
constexpr double end = 2.3;
// From the moment the amount shows:
constexpr double amountFloats = 0.4;
// Falls 1.55 + 1.3 = 2.85 s after the flight starts, later than its end at 2.3 s. The amount
// labels are outside moneyPanel, so hiding that panel does not cut them short.
constexpr double amountHides = 1.3;
} // namespace at

} // namespace

// Resumes once a frame, so the engine and the label, held by reference, must outlive the count. At
// 10 dollars a frame and 60 frames a second, 1.1 s covers about 660 dollars; for a larger change,
// `end` makes up the rest in one jump.
Routine Counters::countTowards(const Engine& engine, Label& label, int shown,
                               std::function<int()> target, int step, std::function<void()> end)
{
    // A count is still running here, so go on from the number the label shows, read without its
    // first character.
    if (latest_.contains(&label))
        shown = QStringView(label.text()).mid(1).toInt();
    const unsigned count = ++started_;
    latest_[&label] = count;
    double time = 0;
    while (time < countingTime) {
        const int to = target();
        if (shown != to) {
            // From 1500 towards 1465 with a step of 10, the label shows 1490, 1480, 1470 and then
            // 1465: max() stops the last step at the target, as min() does when counting up.
            shown = shown < to ? std::min(shown + step, to) : std::max(shown - step, to);
            label.setText(dollars(shown));
        }
        co_await NextFrame{};
        // A newer count has taken over the label. Leaving without `end` keeps this one from
        // stopping the animation of the newer one.
        if (latest_[&label] != count)
            co_return;
        time += engine.deltaTime();
    }
    latest_.erase(&label);
    end();
}

void MoneyAnimation::countChange(Seat seat, int change)
{
    run(ScoreUpdater(seat, change));
}

void MoneyAnimation::settleWithBank(Seat seat, int change)
{
    // The ledger goes first, because the count works back from the new balance.
    ledger().scoreArr[seat] += change;
    countChange(seat, change);
}

Routine MoneyAnimation::ScoreUpdater(Seat seat, int change)
{
    Label& label = boardView().seats[seat].score;
    label.animate(Animation::Text);
    // Taking the change off again gives the start: a balance of 1300 after a change of -200 starts
    // at 1500. The target is read anew each frame, so a later change of the balance is followed
    // too.
    return counters_.countTowards(
        engine(), label, balance(seat) - change, [this, seat] { return balance(seat); },
        dollarsPerFrame,
        [this, seat, &label] {
            label.setText(dollars(balance(seat)));
            label.setAnimating(false);
        });
}

void MoneyAnimation::flyToBank(Seat payer, int amount)
{
    RenderMoneyAnimation(payer, geometry::playerLayout(payer), std::nullopt, amount);
}

void MoneyAnimation::flyFromBank(Seat receiver, int amount)
{
    RenderMoneyAnimation(receiver, geometry::bankMoneyObj, receiver, amount);
}

void MoneyAnimation::flyBetween(Seat payer, Seat receiver, int amount)
{
    RenderMoneyAnimation(payer, geometry::playerLayout(payer), receiver, amount);
}

void MoneyAnimation::showPayment(Seat payer, Seat receiver, int amount)
{
    // Both counts come before the flight, which refreshes the action bar and may thereby start a
    // debt step that alters the balances they start from.
    countChange(payer, -amount);
    countChange(receiver, amount);
    flyBetween(payer, receiver, amount);
}

void MoneyAnimation::RenderMoneyAnimation(Seat mover, QPointF from, std::optional<Seat> receiver,
                                          int amount)
{
    if (!isOnline() || (!isneedMoneyAnimInAuction && getIsCurrentPlayer(mover)))
        instance<ActionBar>().BottomLayoutLayoutVisibility();

    GameView& view = screen();
    // Copies `from`, since the later launches run after this method has returned.
    const auto launch = [&view, from](int note) {
        view.moneyPanel.notes[note].setPosition(from);
        view.moneyPanel.notes[note].show();
    };
    target_ = receiver ? geometry::playerLayout(*receiver) : geometry::bankMoneyObj;
    view.moneyPanel.show();
    playSound(Sound::Cash);

    launch(0);
    after(at::secondNote, [launch] { launch(1); });
    after(at::thirdNote, [launch] { launch(2); });
    if (!receiver) {
        after(at::secondNote, [&view] { view.bank.animate(Animation::BankShake); });
        after(at::bankRests, [&view] { view.bank.setAnimating(false); });
    }
    after(receiver ? at::notesVanishAtSeat : at::notesVanishAtBank, [this] { hideNotes(); });
    after(at::amountShows, [this, &view, receiver, amount] {
        AnimateBankTransactionScore(amount, receiver ? boardView().seats[*receiver].floatingAmount
                                                     : view.AnimateTextwhenBankTransaction);
    });
    after(at::end, [&view] { view.moneyPanel.hide(); });
}

void MoneyAnimation::AnimateBankTransactionScore(int amount, Label& label)
{
    label.setText(dollars(amount));
    label.show();
    after(at::amountFloats, [&label] { label.animate(Animation::FloatingAmount); });
    after(at::amountHides, [&label] {
        label.hide();
        label.setAnimating(false);
    });
}

void MoneyAnimation::hideNotes()
{
    for (Image& note : screen().moneyPanel.notes.all())
        note.hide();
}

void MoneyAnimation::update()
{
    const MoneyView& view = screen().moneyPanel;
    if (!view.shown())
        return;
    for (int note = 0; note < view.notes.size(); ++note)
        if (view.notes[note].shown())
            view.notes[note].moveTowards(target_ + noteOffsets.at(note),
                                         noteSpeed * engine().deltaTime());
}

} // namespace vendaro

#pragma once

#include "board/game_controller_base.h"

#include <QPointF>

#include <functional>
#include <optional>
#include <unordered_map>

namespace vendaro {

class Label;

/// How long a label counts before it shows the exact amount.
inline constexpr double countingTime = 1.1;

/// The counts running on money labels. Each counts a label from `shown` towards `target()` by
/// `step` dollars a frame, and stops on it: the label never shows an amount beyond the one it must
/// end on. After `countingTime`, the counting calls `end`, which shows the exact amount. A new
/// count on a label replaces the one still running on it, and goes on from what the label shows.
class Counters {
public:
    Routine countTowards(const Engine& engine, Label& label, int shown, std::function<int()> target,
                         int step, std::function<void()> end);

private:
    /// The latest count started on each label.
    std::unordered_map<const Label*, unsigned> latest_;
    unsigned started_ = 0;
};

/// Shows money changing hands: labels that count, notes that fly, and an amount that floats up.
class MoneyAnimation : public GameControllerBase {
public:
    using GameControllerBase::GameControllerBase;

    /// Counts the seat's label through a change that the ledger has already had.
    void countChange(Seat seat, int change);

    /// Adds `change` to the seat's balance, and counts its label.
    void settleWithBank(Seat seat, int change);

    /// Each of these flies three notes, and changes no balance. They also refresh the action bar,
    /// and so start the handling of a debt.
    void flyToBank(Seat payer, int amount);
    void flyFromBank(Seat receiver, int amount);
    void flyBetween(Seat payer, Seat receiver, int amount);

    /// Counts both labels and flies the notes for a payment that the ledger has already had.
    void showPayment(Seat payer, Seat receiver, int amount);

    void hideNotes();

    /// While set, the notes of an online game leave the action bar alone.
    bool isneedMoneyAnimInAuction = false;

private:
    void update() override;
    Routine ScoreUpdater(Seat seat, int change);
    void RenderMoneyAnimation(Seat mover, QPointF from, std::optional<Seat> receiver, int amount);
    void AnimateBankTransactionScore(int amount, Label& label);

    QPointF target_;
    Counters counters_;
    Slot<MoneyAnimation> slot_{engine(), *this};
};

} // namespace vendaro

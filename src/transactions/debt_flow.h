#pragma once

#include "board/game_controller_base.h"

namespace vendaro {

/// Leads a person in debt to mortgage or sell, and offers bankruptcy when nothing is left.
class DebtFlow : public GameControllerBase {
public:
    explicit DebtFlow(Engine& engine);

    /// One run for the seat on turn. It works from the present state, so an extra run does no harm.
    void DisplayInsufficientLayoutWhenPlayerHasProprty_House();

    /// A run after `delay`, unless the turn has ended by then.
    void schedule(double delay);

    /// Hides Done and schedules the first run, unless that has been done in this turn.
    void scheduleOnce(double delay);

    /// Hides the insufficient-funds panel and its hints, if it is shown.
    void hidePanel();

    /// Decides between bankruptcy and the debt steps for a computer found in debt.
    void ValidateScore(Seat seat);

private:
    void offerBankruptcy();

    Slot<DebtFlow> slot_{engine(), *this};
};

} // namespace vendaro

#pragma once

#include "board/game_controller_base.h"

namespace vendaro {

/// The end of every turn: the Done button for a person, and a computer's decisions and own press.
class DoneStep : public GameControllerBase {
public:
    explicit DoneStep(Engine& engine);

    /// Refreshes the action bar and, unless Done is shown already, runs the step after `time`.
    void renderDoneLayout(double time);

    /// Stands in for `renderDoneLayout` when rent has left a debt, whose handling ends the turn.
    void leaveTurnToDebt();

    /// Ends the turn of the seat on turn.
    void DoneButtonClicked();

    /// Presses Done for a computer after `delay`, unless its turn has ended by then.
    void pressAfter(double delay);

    /// Makes a Done that is shown transparent, and blocks the action bar, while a panel is open.
    void setDoneButtonOppacity();

    /// Undoes that after `waitTime`, unless a panel is open by then.
    void setDoneButtonOriginal(double waitTime);

private:
    void refreshActionBar();
    void runStep();
    bool isTransactionOpen() const;
    void offerDone(Seat seat);
    void decideForComputer(Seat seat);

    Slot<DoneStep> slot_{engine(), *this};
};

} // namespace vendaro

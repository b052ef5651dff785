#pragma once

#include "board/game_controller_base.h"

namespace vendaro {

class Image;

/// The turns of an online game, which the server hands out, and the timer that ends a slow one.
class OnlineTurns : public GameControllerBase {
public:
    using GameControllerBase::GameControllerBase;

    /// Starts the seat's turn: its timer, its arrow, and its die, unlocked only on its own device.
    void setDiceTouchEnabledDesabled_onLine(Seat seat);

    /// Clears the last turn away and starts the one that the server has named.
    void setNextPlayerTurn_onLine(Seat next, const QString& nextPlayerId);

    /// Stops the timer, and fills and hides the ring of every seat.
    void resetTimers();

    /// Whether the turn on hand is this device's, its player has not ended it nor been told that
    /// its time ran out, and its timer is nearly empty: a turn that the server passes now has been
    /// cut off.
    bool isOwnTurnRunningOut() const;

    /// Tells this device's player that their turn is over because its time ran out.
    void tellTimeRanOut();

    bool isPutturnIndicator = false;                 ///< the timer runs
    bool isStopPlayerRunProgress = false;            ///< but waits for an auction
    bool isDoneButtonClickedByCurrentPlayer = false; ///< this device has ended its turn

private:
    void update() override;
    void endTurnOnTimeOut();

    /// Whether the turn on hand is this device's, and its player can still be told of its end.
    bool isOwnTurnUntold() const;
    bool isOwnTurnOpen() const { return !isDoneButtonClickedByCurrentPlayer && isOwnTurnUntold(); }

    bool issetLayout_ = false;  ///< the screen has been cleared for the end of this turn
    bool isTimeUpTold_ = false; ///< the player has been told that the time of this turn ran out
    Slot<OnlineTurns> slot_{engine(), *this};
};

} // namespace vendaro

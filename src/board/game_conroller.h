#pragma once

#include "board/game_controller_base.h"

#include <memory>

namespace vendaro {

/// The turn controller: whose turn it is, what the die shows, and the change from turn to turn.
/// It owns the dice, the token walk, the token layout and the online turn timer.
class GameConroller : public GameControllerBase {
public:
    explicit GameConroller(Engine& engine);
    ~GameConroller() override;

    /// Ends an offline turn and starts that of the next seat in play.
    void PassTurn();

    /// The first seat after `seat` that is not bankrupt.
    Seat checkForPlayerStatus(Seat seat) const;

    /// Drops every step that was scheduled with `afterInTurn`, and a roll that is under way.
    void voidPendingSteps() { ++turnSerial_; }

    /// Changes whenever a turn's steps are dropped, and so at least once for each turn.
    int turnSerial() const { return turnSerial_; }

    /// Names the seat on turn in the banker line, and lights its panel.
    void announceTurn();

    /// Closes every panel and hint that belongs to a turn.
    void setAllLayoutsInvisible();

    /// Shows the banker's bubble for three seconds, after a moment if `isWait` is set.
    void setBankPopUpactive(const QString& message, bool isWait);

    Seat currentTurnIndex;
    int diceSideThrown = 0;        ///< 1 to 6 from the roll on, 0 between turns
    bool isLandingSettled = false; ///< the Done step has been asked for in this turn
    bool isWalkToCome = false;     ///< a resumed roll whose token still stands where it was made
    int diceclickCount = 0;
    bool isCurrentturnPlayer = true; ///< this device resolves the landing of the seat on turn

private:
    struct Parts;

    void start() override;
    void SetDiceActiveEnable(Seat seat);
    void resumeAfterRoll(Seat seat);
    void setarrowdisable_exceptcurrentplayer();

    int turnSerial_ = 0;
    Slot<GameConroller> slot_{engine(), *this};
    std::unique_ptr<Parts> parts_;
};

} // namespace vendaro

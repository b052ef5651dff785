#pragma once

#include "sim/journal.h"
#include "sim/label_audit.h"
#include "sim/money_audit.h"

namespace vendaro::sim {

/// Watches an offline game from its start to its end. It reads the
/// records and the screen, asks no controller what it has done, and throws a Violation.
class Referee {
public:
    enum class After { Frame, Press };

    Referee(test::TestDevice& device, Journal& journal, Tally& tally);

    /// Call after every frame and every press.
    void check(After after);

    bool isGameOver() const;

    /// Call on the first frame of the game after it was left: the turn goes on where it was.
    void noteResumption();

private:
    void checkRoll();
    void checkTurnEnd(After after);
    void checkResult() const;
    void checkProgress();
    bool plays(Seat seat) const;
    void note(const QString& line) const { journal_.note(engine_.time(), line); }

    Engine& engine_;
    test::TestGame game_;
    Journal& journal_;
    Tally& tally_;
    MoneyAudit money_;
    LabelAudit labels_;

    Seat onTurn_;
    double turnStart_;
    int rollsLeft_ = 1;
    std::optional<Seat> spinning_;
    double nextProgressCheck_ = 0;
};

} // namespace vendaro::sim

#pragma once

#include "sim/person.h"
#include "sim/strategy.h"
#include "support/test_game.h"

namespace vendaro::sim {

/// Carries a Strategy out on the screen. They go by what is shown and not by what they pressed
/// last, so a panel that closes under their hands does not confuse them.
class SensiblePerson : public Person {
public:
    SensiblePerson(Hands hands, std::uint64_t seed)
        : hands_(std::move(hands)), game_(hands_.device()), random_(seed)
    {
    }

    bool act() override;

private:
    bool answerOffer();
    bool bid();
    bool decideOn(BuyCardView& card);
    bool chooseLevel(LevelPanelView& panel, int level);
    bool makeOffer();
    bool pick(OuterPanelView& panel, std::optional<Square> square);
    bool useOpenPanel();
    bool raiseMoney();
    bool finishTurn();
    bool roll();
    bool dismissInterruption();

    Strategy strategy() const { return {game_.board(), game_.ledger(), game_.onTurn()}; }
    bool chance(int percent) { return random_.range(0, 100) < percent; }

    Hands hands_;
    test::TestGame game_;
    SeededRandom random_;
    double nextLook_ = 0;
    Square picked_ = 0;
    bool mayOffer_ = false; ///< at most once a turn
};

} // namespace vendaro::sim

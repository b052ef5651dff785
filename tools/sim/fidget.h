#pragma once

#include "sim/person.h"

namespace vendaro::sim {

/// Presses any control or square and drags any slider, on any frame: in bursts, at a steady pace,
/// and after long pauses, so that presses fall into every gap between the game's steps.
class Fidget : public Person {
public:
    Fidget(Hands hands, std::uint64_t seed) : hands_(std::move(hands)), random_(seed) {}

    bool act() override;

private:
    bool use(Control& control);

    Hands hands_;
    SeededRandom random_;
    int meanPause_ = 1; ///< in frames
    int framesToWait_ = 0;
};

} // namespace vendaro::sim

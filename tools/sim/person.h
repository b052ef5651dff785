#pragma once

#include "sim/hands.h"

#include <memory>

namespace vendaro::sim {

enum class Temper {
    Sensible, ///< plays to win, at a person's pace
    Fidget,   ///< uses any control at any moment
};

/// Whoever holds a device, and plays every seat that it lets them play. They leave the exit
/// confirmation and the panels at the end of a game to the caller.
class Person {
public:
    virtual ~Person() = default;

    /// Call once a frame while the game screen is up. Tells whether they used a control.
    virtual bool act() = 0;
};

/// The same seed gives the same person.
std::unique_ptr<Person> makePerson(Temper temper, const Hands& hands, std::uint64_t seed);

} // namespace vendaro::sim

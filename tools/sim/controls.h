#pragma once

#include <vector>

namespace vendaro {
class Control;
class Engine;
} // namespace vendaro

namespace vendaro::sim {

/// What a player could use on the game screen at this moment, the ways out of the game aside.
struct UsableControls {
    std::vector<Control*> squares;
    std::vector<Control*> others;
};

UsableControls usableControls(Engine& engine);

} // namespace vendaro::sim

#pragma once

#include "home/home_controller_base.h"

namespace vendaro {

/// The loading screen in front of an offline game.
class LoadSceneManager : public HomeControllerBase {
public:
    using HomeControllerBase::HomeControllerBase;

    /// Counts to a hundred per cent in 0.9 s, and loads the game.
    void LoadScene() { run(LoadAsynchronously()); }

private:
    Routine LoadAsynchronously();

    Slot<LoadSceneManager> slot_{engine(), *this};
};

} // namespace vendaro

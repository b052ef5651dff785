#pragma once

#include "home/home_controller_base.h"

#include <vector>

namespace vendaro {

/// Asks before the application is quit or, during a search, before the search is left.
class HomeExitDialog : public HomeControllerBase {
public:
    explicit HomeExitDialog(Engine& engine);

    /// Closes the panels that give way to the dialog, and opens it.
    void onExitBtnclicked();

    /// Adds a panel to those that give way.
    void closesOnOpening(Panel& panel) { panels_.push_back(&panel); }

    /// The lobby's share of Yes and of No during a search.
    std::function<void()> leaveSearch = [] {};
    std::function<void()> stayInSearch = [] {};

private:
    void onExit_YesBtnClicked();
    void onExit_NoBtnClicked();

    std::vector<Panel*> panels_;
    Slot<HomeExitDialog> slot_{engine(), *this};
};

} // namespace vendaro

#pragma once

#include "board/game_controller_base.h"

namespace vendaro {

struct ActionView;

enum class Action { Build, Sell, Mortgage, Redeem, Trade };

inline constexpr std::array allActions = {Action::Build, Action::Sell, Action::Mortgage,
                                          Action::Redeem, Action::Trade};

/// The five buttons under the board, and the hints that point to them.
class ActionBar : public GameControllerBase {
public:
    explicit ActionBar(Engine& engine);

    /// Unlocks what the seat on turn can do. If that seat is in debt, this starts the handling of
    /// the debt, once in a turn.
    void BottomLayoutLayoutVisibility();

    /// Locks all five buttons.
    void setActionPanelDisable();

    /// Whether the seat on turn has the squares, and the money, for the action.
    bool isPossible(Action action) const;

    void setHint(Action action, bool shown);
    void hideHints();

private:
    ActionView& viewOf(Action action) const;
    void startDebtHandling();

    Slot<ActionBar> slot_{engine(), *this};
};

} // namespace vendaro

#pragma once

#include "transactions/action_bar.h"

namespace vendaro {

class Panel;
struct OuterPanelView;

/// Opens and closes the panels that ask for a square, and those that follow them. Only one
/// transaction is open at a time.
class OuterPanels : public GameControllerBase {
public:
    explicit OuterPanels(Engine& engine);

    /// Opens the action's panel, and offers the squares that it can work on.
    void BuildBtnClicked(Action action);

    /// Closes the action's panels. Done comes back, or the debt flow if the seat is in debt.
    void transactionOuterPanelCancelClicked(Action action);

    /// Closes the action's panels and frees the squares, if any of them is open.
    void close(Action action);
    void closeAll();

    /// Whether an outer panel, a square panel or one of a trade's panels is shown.
    bool isAnyOpen() const;

private:
    OuterPanelView& outerPanel(Action action) const;
    std::vector<Panel*> panelsOf(Action action) const;
    bool isOpen(Action action) const;
    bool isOffered(Action action, Square square) const;
    bool refuse(Action action);

    Slot<OuterPanels> slot_{engine(), *this};
};

} // namespace vendaro

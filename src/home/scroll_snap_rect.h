#pragma once

#include "platform/controller.h"

namespace vendaro {

struct BoardListView;

/// The board carousel: it is dragged or flicked, glides to a page, and stores the board in front.
class ScrollSnapRect : public Controller {
public:
    ScrollSnapRect(Engine& engine, BoardListView& view);

    void NextScreen() { LerpToPage(currentPage_ + 1); }
    void PreviousScreen() { LerpToPage(currentPage_ - 1); }

    /// Ends a glide at the page that is in front, so that the stored board no longer changes.
    void settle() { LerpToPage(GetNearestPage()); }

private:
    void start() override;
    void update() override;
    void LerpToPage(int page);
    void SetPageSelection(int page);
    int GetNearestPage() const;
    void OnEndDrag();

    BoardListView& view_;
    int currentPage_ = 0;
    bool lerp_ = false;
    double dragTime_ = 0;
    double startPosition_ = 0;
};

} // namespace vendaro

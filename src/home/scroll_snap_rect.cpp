/*
 * Moves the board carousel and keeps the board in front stored as the selected one. A drag or an
 * arrow button picks a target page, update() glides there frame by frame, and SetPageSelection()
 * follows the nearest page on the way. currentPage_ is the target of the glide, which can differ
 * from the page in front until the glide ends.
 */
#include "home/scroll_snap_rect.h"

#include "home/home_view.h"

#include <cmath>

namespace vendaro {
namespace {

// Distances are in the carousel's own units, of which the screen is 1200 wide.
constexpr double pageSpacing = 770;
constexpr double fastSwipeThresholdDistance = 100;
constexpr double fastSwipeThresholdMaxLimit = 1200;
constexpr double fastSwipeThresholdTime = 0.3;
constexpr double decelerationRate = 20;
constexpr double largestGlideStep = 0.3;

constexpr double restingScale = 1.8;
constexpr double selectedScale = 2;

// Lets callers step past either end: next on the last page asks for boardCount and stays where it
// is.
int clampToPages(int page)
{
    return std::clamp(page, 0, boardCount - 1);
}

} // namespace

ScrollSnapRect::ScrollSnapRect(Engine& engine, BoardListView& view)
    : Controller(engine), view_(view)
{
    view.previousButton.onClick([this] { PreviousScreen(); });
    view.nextButton.onClick([this] { NextScreen(); });
    view.carousel.onBeginDrag = [this] {
        // Stops a running glide, which would otherwise pull against the drag.
        lerp_ = false;
        dragTime_ = 0;
        startPosition_ = view_.carousel.offset();
    };
    view.carousel.onDrag = [this] { SetPageSelection(GetNearestPage()); };
    view.carousel.onEndDrag = [this] { OnEndDrag(); };
    for (int page = 0; page < boardCount; ++page)
        view.cards[page].setPosition({page * pageSpacing, 0});
}

void ScrollSnapRect::start()
{
    // A stored index outside the list is brought into range, and SetPageSelection() writes the
    // corrected one back. The carousel jumps there without a glide.
    currentPage_ = clampToPages(settings().getInt(ResourceManager::SELECTED_COUNTRY_INDEX));
    view_.carousel.setOffset(currentPage_ * pageSpacing);
    SetPageSelection(currentPage_);
}

void ScrollSnapRect::update()
{
    if (view_.carousel.isDragging())
        dragTime_ += engine().unscaledDeltaTime();
    if (!lerp_)
        return;

    const double target = currentPage_ * pageSpacing;
    // Each frame covers a share of the remaining way, at most 0.3. A frame of 0.01 s gives 0.2;
    // one of 0.02 s would give 0.4 and is capped. From 0 towards 770, capped steps reach 231 and
    // then 392.7, where page 1 becomes the nearest.
    const double step = std::min(decelerationRate * engine().deltaTime(), largestGlideStep);
    const double offset = std::lerp(view_.carousel.offset(), target, step);
    // Shares of a remainder never quite arrive, so within half a unit the glide ends exactly on
    // the target.
    lerp_ = std::abs(target - offset) >= 0.5;
    view_.carousel.setOffset(lerp_ ? offset : target);
    SetPageSelection(GetNearestPage());
}

void ScrollSnapRect::LerpToPage(int page)
{
    currentPage_ = clampToPages(page);
    lerp_ = true;
}

void ScrollSnapRect::SetPageSelection(int page)
{
    for (int card = 0; card < boardCount; ++card)
        view_.cards[card].setScale(card == page ? selectedScale : restingScale);
    view_.previousButton.setInteractable(page > 0);
    view_.nextButton.setInteractable(page < boardCount - 1);
    settings().setString(ResourceManager::SELECTED_COUNTRY_NAME, view_.cards[page].key());
    settings().setInt(ResourceManager::SELECTED_COUNTRY_INDEX, page);
}

// An offset of 385 gives ceil(0) and page 0, while 386 gives page 1. Offsets beyond either end are
// clamped to the outer pages.
int ScrollSnapRect::GetNearestPage() const
{
    // Half-way between two pages, the lower one is the nearer.
    return clampToPages(static_cast<int>(std::ceil(view_.carousel.offset() / pageSpacing - 0.5)));
}

// A fast swipe steps from currentPage_, which dragging leaves unchanged: 120 units in 0.2 s reach
// the next page although the old one is still nearer. A slow, short or very long drag settles on
// the nearest page.
void ScrollSnapRect::OnEndDrag()
{
    const double difference = view_.carousel.offset() - startPosition_;
    const bool isFastSwipe = dragTime_ < fastSwipeThresholdTime &&
                             std::abs(difference) > fastSwipeThresholdDistance &&
                             std::abs(difference) < fastSwipeThresholdMaxLimit;
    if (!isFastSwipe)
        LerpToPage(GetNearestPage());
    else if (difference > 0)
        NextScreen();
    else
        PreviousScreen();
}

} // namespace vendaro

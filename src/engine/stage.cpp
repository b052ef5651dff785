/*
 * Answers questions about the visible modal panels from a list that widgets join and leave
 * themselves.
 */
#include "engine/stage.h"

#include <algorithm>

namespace vendaro {

int Stage::modalLayer() const
{
    int highest = Layer::Screen;
    // A visible panel that is not blocking is passed over here, yet showsModalBesides counts it.
    for (const Widget* panel : modals_)
        if (panel->isVisible() && panel->blocking())
            highest = std::max(highest, panel->layer());
    return highest;
}

bool Stage::showsModalBesides(const Widget& panel) const
{
    return std::ranges::any_of(
        modals_, [&panel](const Widget* other) { return other != &panel && other->isVisible(); });
}

} // namespace vendaro

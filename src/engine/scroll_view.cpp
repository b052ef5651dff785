/*
 * Turns drag calls into one begin, repeated moves of the offset, and one end on release.
 */
#include "engine/scroll_view.h"

namespace vendaro {

bool ScrollView::drag(double distance)
{
    // A refused call leaves a drag already begun open until release.
    if (!isUsable())
        return false;
    if (!std::exchange(isDragging_, true))
        onBeginDrag();
    setOffset(offset() + distance);
    onDrag();
    return true;
}

void ScrollView::release()
{
    if (std::exchange(isDragging_, false))
        onEndDrag();
}

} // namespace vendaro

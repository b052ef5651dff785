#include "engine/stage.h"

namespace vendaro {

int Stage::modalLayer() const
{
    int highest = Layer::Screen;
    for (const Widget* panel : modals_)
        if (panel->isVisible())
            highest = std::max(highest, panel->layer());
    return highest;
}

} // namespace vendaro

#pragma once

#include "engine/widgets.h"

namespace vendaro {

struct WheelView : Panel {
    Q_OBJECT
    /// Degrees anticlockwise, from 0 up to 360. Sector j is under the pointer at j sectors' angle.
    STATE(double, angle, Angle, 0)
    WIDGETS(Label, PrizeName, 8)
    WIDGET(Label, winText)
    WIDGET(Button, wheelbtn)
    WIDGET(Button, close)
    using Panel::Panel;
};

} // namespace vendaro

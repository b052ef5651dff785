/*
 * Declares the rating dialog's widgets: five stars that can be lit, and the buttons that answer or
 * close it.
 */
#pragma once

#include "engine/widgets.h"

namespace vendaro {

struct StarButton : Button {
    Q_OBJECT
    STATE(bool, lit, Lit, false)
    using Button::Button;
};

struct RatingView : Panel {
    Q_OBJECT
    WIDGETS(StarButton, starButton, 5)
    WIDGET(Button, acceptButton)
    WIDGET(Button, laterButton)
    WIDGET(Button, neverButton)
    WIDGET(Button, close)
    using Panel::Panel;
};

} // namespace vendaro

/*
 * Declares a bare panel whose only control is a continue button.
 */
#pragma once

#include "engine/widgets.h"

namespace vendaro {

struct IdleView : Panel {
    Q_OBJECT
    WIDGET(Button, continueButton)
    using Panel::Panel;
};

} // namespace vendaro

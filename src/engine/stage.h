#pragma once

#include "engine/widget.h"

#include <vector>

namespace vendaro {

class Control;

/// The root of an application's widgets. It knows every modal panel and every control.
class Stage : public Widget {
public:
    Stage() : Widget(this) {}

    /// The layer of the highest visible modal panel; Layer::Screen when there is none.
    int modalLayer() const;

    /// Whether a modal panel other than `panel` is visible, on any layer.
    bool showsModalBesides(const Widget& panel) const;

    /// Every living control, usable or not, in order of creation.
    const std::vector<Control*>& controls() const { return controls_; }

private:
    friend class Control;
    friend class Widget;

    std::vector<const Widget*> modals_;
    std::vector<Control*> controls_;
};

} // namespace vendaro

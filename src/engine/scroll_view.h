#pragma once

#include "engine/widgets.h"

namespace vendaro {

/// Content that is dragged sideways. `offset` is how far it has been scrolled.
class ScrollView : public Control {
    Q_OBJECT
    STATE(double, offset, Offset, 0)

public:
    using Control::Control;

    /// A player's drag, by `distance` since the last call. Tells whether it was taken.
    Q_INVOKABLE bool drag(double distance);

    /// Ends a drag, if there is one.
    Q_INVOKABLE void release();

    bool isDragging() const { return isDragging_; }

    std::function<void()> onBeginDrag = [] {};
    std::function<void()> onDrag = [] {};
    std::function<void()> onEndDrag = [] {};

private:
    bool isDragging_ = false;
};

} // namespace vendaro

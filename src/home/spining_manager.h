#pragma once

#include "platform/controller.h"

namespace vendaro {

struct WheelView;

/// The prize wheel. It names a prize and grants nothing.
class SpiningManager : public Controller {
public:
    SpiningManager(Engine& engine, WheelView& view);

    /// Shows the wheel's panel.
    void open();

private:
    void close();
    void OnSpinnerBtnclicked();
    Routine Spin();
    void turnHalfSector();

    /// The wheel's angle in whole degrees, from 0 to 359.
    int wholeAngle() const;

    WheelView& view_;
    int totalAngle; ///< degrees for each sector
    Slot<SpiningManager> slot_{engine(), *this};
};

} // namespace vendaro

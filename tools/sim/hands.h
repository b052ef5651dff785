#pragma once

#include "sim/journal.h"
#include "support/test_device.h"

namespace vendaro {
class Button;
class Control;
class Slider;
class Toggle;
} // namespace vendaro

namespace vendaro::sim {

/// All that a simulated person can do to a device. Each operation tells whether the control took
/// it, and is noted in the journal if it did.
class Hands {
public:
    /// `name` starts their lines in the journal, for a game on several devices.
    Hands(test::TestDevice& device, Journal& journal, QString name = {})
        : device_(device), journal_(journal), name_(std::move(name))
    {
    }

    test::TestDevice& device() const { return device_; }

    bool press(Button& button);
    bool press(Toggle& toggle);
    bool drag(Slider& slider, double value);
    void pressBackKey();

private:
    /// Comes before the operation, so that the journal has it even if it goes wrong.
    bool reachFor(const Control& control, const QString& operation);

    test::TestDevice& device_;
    Journal& journal_;
    QString name_;
};

} // namespace vendaro::sim

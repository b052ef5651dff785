/*
 * Carries out presses and drags on controls that are usable at that moment, and notes each in the
 * journal first. An unusable control leaves no trace: no line and no touch.
 */
#include "sim/hands.h"

#include "engine/widgets.h"

namespace vendaro::sim {

bool Hands::press(Button& button)
{
    return reachFor(button, QStringLiteral("press ")) && button.press();
}

bool Hands::press(Toggle& toggle)
{
    return reachFor(toggle, QStringLiteral("flip ")) && toggle.press();
}

bool Hands::drag(Slider& slider, double value)
{
    return reachFor(slider, QString("drag to %1 ").arg(value)) && slider.drag(value);
}

// There is no control to ask here, so the key is always noted and passed on.
void Hands::pressBackKey()
{
    journal_.note(device_.engine.time(), name_ + "back key");
    device_.engine.pressBackKey();
}

bool Hands::reachFor(const Control& control, const QString& operation)
{
    if (!control.isUsable())
        return false;
    journal_.note(device_.engine.time(), name_ + operation + control.path());
    device_.engine.touch();
    return true;
}

} // namespace vendaro::sim

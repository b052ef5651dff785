/*
 * Checks the keyboard on every update and lifts or lowers the text field to match, with flags in
 * the shared record forcing it down.
 */
#include "home/keyboard_lift.h"

#include "engine/widgets.h"
#include "platform/device.h"

namespace vendaro {

void InputFieldForScreenKeyboardPanelAdjuster::update()
{
    if (inputField_.editing())
        followKeyboard();
    else if (inputField_.lift() != 0 && (record().isSendmsgBtnClicked || !inputField_.isVisible()))
        setPaneltoOriginl_whenclickonCloseBtn();

    if (record().isPanelReset) {
        setPaneltoOriginl_whenclickonCloseBtn();
        atEndOfFrame([this] { record().isPanelReset = false; }); // every adjuster sees it first
    }
}

void InputFieldForScreenKeyboardPanelAdjuster::followKeyboard()
{
    const double ratio = device().keyboardShare();
    // The new share is stored even as it is compared, so the lift is touched only when the share
    // changes.
    if (std::exchange(currentKeyboardHeightRatio_, ratio) == ratio)
        return;
    // Online, a share of 0 does not lower the field unless a message has just been sent.
    if (ratio != 0 || !isOnline()) {
        inputField_.setLift(ratio);
    } else if (record().isSendmsgBtnClicked) {
        setPaneltoOriginl_whenclickonCloseBtn();
        after(0, [this] { inputField_.setEditing(false); });
    }
}

void InputFieldForScreenKeyboardPanelAdjuster::setPaneltoOriginl_whenclickonCloseBtn()
{
    record().isSendmsgBtnClicked = false;
    inputField_.setLift(0);
    currentKeyboardHeightRatio_ = 0;
}

} // namespace vendaro

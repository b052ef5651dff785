#pragma once

#include "platform/controller.h"

namespace vendaro {

class TextField;

/// Lifts the panel of a text field by the share of the screen that an on-screen keyboard covers.
/// Online, the panel stays up until its text has been sent or the panel closed.
class InputFieldForScreenKeyboardPanelAdjuster : public Controller {
public:
    InputFieldForScreenKeyboardPanelAdjuster(Engine& engine, TextField& inputField)
        : Controller(engine), inputField_(inputField)
    {
    }

private:
    void update() override;
    void followKeyboard();
    void setPaneltoOriginl_whenclickonCloseBtn();

    TextField& inputField_;
    double currentKeyboardHeightRatio_ = 0;
};

} // namespace vendaro

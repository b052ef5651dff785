#pragma once

#include "platform/controller.h"

#include <functional>

namespace vendaro {

struct DailyBonusView;

/// The look of the daily bonus on the home screen, which is grey while a panel covers it.
class DailyBonusWidget : public Controller {
public:
    DailyBonusWidget(Engine& engine, DailyBonusView& view) : Controller(engine), view_(view) {}

    /// Greys the widget, locks its button and hides its bonus text.
    void DisableDailybonusProp();

    /// Shows the widget's parts in their colours, unlocks its button and hides its bonus text.
    void EnableDailybonusProp();

    /// Greys the widget and also hides its timer text, grab button and shadow image.
    void disableAndHide();

    /// The daily-reward window, which holds the whole widget.
    void showWindow();
    void hideWindow();
    bool isWindowShown() const;

    /// Told whenever the widget is greyed.
    std::function<void()> onDisabled = [] {};

private:
    void setPartsShown(bool shown);

    DailyBonusView& view_;
    Slot<DailyBonusWidget> slot_{engine(), *this};
};

} // namespace vendaro

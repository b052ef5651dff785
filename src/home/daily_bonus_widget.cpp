/*
 * Switches the daily bonus between grey and coloured by tint, text and button lock, and shows or
 * hides its parts or its whole window. Parts and window are separate: showing the window does not
 * bring back parts that disableAndHide() has hidden, which EnableDailybonusProp() does.
 */
#include "home/daily_bonus_widget.h"

#include "home/daily_bonus_view.h"

namespace vendaro {
namespace {

constexpr QColor grey{99, 99, 99};
constexpr QColor fadedGrey{92, 92, 92, 128};
constexpr QColor white{255, 255, 255};

} // namespace

void DailyBonusWidget::DisableDailybonusProp()
{
    // Told at every call, even if the widget is grey already, so a listener must bear repeats.
    onDisabled();
    view_.dailyBonusDisplayText.hide();
    view_.Dailybonusshadowimage.setTint(grey);
    view_.dailyBonusTimerText.setTint(fadedGrey);
    view_.getDailyBonusBtn.setTint(grey);
    view_.getDailyBonusBtn.setInteractable(false);
}

void DailyBonusWidget::EnableDailybonusProp()
{
    // Needed after disableAndHide(), as the tints alone would leave the parts out of sight.
    setPartsShown(true);
    view_.dailyBonusDisplayText.hide();
    view_.Dailybonusshadowimage.setTint(white);
    view_.dailyBonusTimerText.setTint(white);
    view_.dailyBonusTimerText.setText(text("GrabRewardlabel"));
    view_.getDailyBonusBtn.setTint(white);
    view_.getDailyBonusBtn.setInteractable(true);
}

void DailyBonusWidget::disableAndHide()
{
    DisableDailybonusProp();
    setPartsShown(false);
}

void DailyBonusWidget::showWindow()
{
    view_.show();
}

void DailyBonusWidget::hideWindow()
{
    view_.hide();
}

bool DailyBonusWidget::isWindowShown() const
{
    return view_.shown();
}

void DailyBonusWidget::setPartsShown(bool shown)
{
    view_.getDailyBonusBtn.setShown(shown);
    view_.Dailybonusshadowimage.setShown(shown);
    view_.dailyBonusTimerText.setShown(shown);
}

} // namespace vendaro

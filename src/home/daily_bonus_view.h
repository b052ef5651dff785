#pragma once

#include "engine/widgets.h"

namespace vendaro {

/// One day of the streak. A day that is neither claimed nor available is still to come.
struct DayCellView : Panel {
    Q_OBJECT
    STATE(bool, claimed, Claimed, false)
    STATE(bool, available, Available, false)
    using Panel::Panel;
};

/// Lets a developer move the streak's clock on.
struct StreakDebugView : Panel {
    Q_OBJECT
    WIDGET(Button, buttonAdvanceDay)
    WIDGET(Button, buttonAdvanceHour)
    WIDGET(Button, buttonReloadScene)
    using Panel::Panel;
};

/// The daily-reward window: the home screen's tile with the chest, its timer and the streak.
struct DailyBonusView : Panel {
    Q_OBJECT
    WIDGET(Button, getDailyBonusBtn)
    WIDGET(Image, Dailybonusshadowimage)
    WIDGET(Label, dailyBonusTimerText)
    WIDGET(Label, dailyBonusDisplayText, hidden)
    WIDGETS(DayCellView, days, 0)
    WIDGET(Label, textReward, hidden)
    WIDGET(Image, imageReward)
    WIDGET(StreakDebugView, panelDebug, hidden)
    using Panel::Panel;
};

} // namespace vendaro

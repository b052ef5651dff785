#pragma once

#include "platform/controller.h"

namespace vendaro {

class Button;
class DailyBonusWidget;
class Panel;
struct HomeView;

/// A controller of the home screen, with its view at hand.
class HomeControllerBase : public Controller {
public:
    using Controller::Controller;

protected:
    HomeView& home() const { return instance<HomeView>(); }
    DailyBonusWidget& dailyBonus() const { return instance<DailyBonusWidget>(); }

    /// Shows a panel, and greys the daily bonus under it.
    void openPanel(Panel& panel) const;

    /// Hides a panel, and restores the daily bonus unless another panel still covers it.
    void closePanel(Panel& panel) const;

    /// Makes a button open the web page of a build setting, and hides it if that is not set.
    void link(
        Button& button, const QString& setting, std::function<void()> afterwards = [] {}) const;
};

} // namespace vendaro

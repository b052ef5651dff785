/*
 * Declares the controller that joins the daily bonus view to its streak. The view, the coins and
 * the panel are held by reference and must outlive it, while the streak is its own.
 */
#pragma once

#include "home/daily_streak.h"
#include "platform/controller.h"

namespace vendaro {

class CollectingEffectController;
class Widget;
struct DailyBonusView;

/// The daily bonus: its countdown, the days of its streak, and the claim.
class DailyBonusWindow : public Controller {
public:
    DailyBonusWindow(Engine& engine, DailyBonusView& view, CollectingEffectController& coins,
                     Widget& noInternetPanel);

private:
    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;

    void refresh();
    void grab();
    void claim();
    void flashMessage();
    void skipHours(int hours);

    DailyBonusView& view_;
    CollectingEffectController& coineffector;
    Widget& noInternetPanel_;
    DailyStreak streak_;
    // Set by refresh() alone; while it is true, update() leaves the texts as they are.
    bool readyToClaim = false;
};

} // namespace vendaro

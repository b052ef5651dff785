#include "studio.h"

#include "home/advertising.h"
#include "home/delay_waiting_timer.h"
#include "home/idle_view.h"
#include "home/rewarded_advert.h"
#include "platform/desktop/desktop_stand_ins.h"
#include "platform/system_overlay.h"
#include "support/test_game.h"
#include "support/test_home.h"

namespace vendaro::shots {
namespace {

using namespace test;

/// A device with the desktop's placeholders, a sample account and a quiz partner.
DeviceOptions withPlaceholders()
{
    DeviceOptions options;
    for (const char* unit : {"adUnitBoardLoadLocalMode", "adUnitBanner", "adUnitCenterBanner"})
        options.config.set(unit, "placeholder");
    options.config.set("socialAccountId", "100200300");
    options.config.set("socialAccountName", "Robin");
    options.config.set("partnerPageUrl", "https://quiz.example");
    // Captures nothing and asks the engine it is given for the data folder, so the same options
    // serve for each device made from them.
    options.replaceServices = [](Engine& engine) {
        provideDesktopStandIns(engine, engine.instance<Device>().dataFolder());
    };
    return options;
}

void overGame(Studio& studio)
{
    SystemOverlay& overlay = studio.device.instance<SystemOverlay>();
    // The home visit starts and gets a second to run before the game is made, since the first
    // picture expects the full-screen advert to be up as soon as the board is.
    studio.device.instance<Advertising>().startHomeVisit();
    studio.device.run(1);
    TestGame game(studio.device, Mode::Local, 4);
    studio.shoot("extras-interstitial", overlay.fullScreenAd);
    studio.click(overlay.fullScreenAd.close);
    studio.shoot("extras-bottom-banner", overlay.bottomBanner);
    // Something for each of the five actions, so that every hint shows.
    game.give(seat1, {1, 2}, 1);
    // The railway stays free to be mortgaged, while 14 is mortgaged below and so can be redeemed.
    // Cities 1 and 2, given with a building above, serve building and selling, and seat2's city 4
    // is there to trade for.
    game.give(seat1, {14, TaxableProperties::RAILWAY});
    game.mortgage(14);
    game.give(seat2, {4});
    game.landOn(TaxableProperties::START);
    studio.shoot("extras-banner-and-hints", game.screen().doneButton);

    studio.window.pressEscape();
    studio.shoot("extras-centre-rectangle", overlay.centreRectangle);
    // Waits one second past the limit that the timer itself holds, so the script still fits if
    // that limit changes. The exit panel is open all the while, and the idle view is pictured only
    // after No is clicked, with no further wait.
    studio.device.run(studio.device.instance<DelayWaitingTimer>().idleTime + 1);
    studio.shoot("extras-exit-left-alone");
    studio.click(game.screen().ExitPanel.noButton);

    IdleView& idle = studio.device.instance<IdleView>();
    studio.shoot("extras-idle", idle);
    studio.click(idle.continueButton);
}

// Stores a profile first, so that home opens ready to use and not on the editor that asks a new
// player for one. The reference belongs to the home scene just opened, so callers fetch a new one
// after another visit.
ExtrasView& visitHome(Studio& studio)
{
    storeGuestProfile(studio.device);
    openHome(studio.device);
    return homeScene(studio.device).extras;
}

void dailyBonus(Studio& studio)
{
    // Makes the last reward the third, taken yesterday by the device's own clock, so the picture
    // does not depend on the day it is made. Both settings have to be there before home opens and
    // the tile is read.
    studio.device.settings.setInt("LastReward", 3);
    studio.device.settings.setString("LastRewardTime",
                                     studio.device.device.clock.addDays(-1).toString(Qt::ISODate));
    DailyBonusView& tile = visitHome(studio).dailyBonus;
    studio.shoot("extras-bonus-ready", tile.dailyBonusDisplayText);
    studio.click(tile.getDailyBonusBtn);
    studio.shoot("extras-bonus-claimed", tile.textReward);
    // Stops the clock part of the way through, while the coins can still be seen.
    studio.device.run(2.6);
    studio.shoot("extras-bonus-coins");
}

void rewardedAdvert(Studio& studio)
{
    WatchAdvertView& offer = visitHome(studio).ViewRewardAd_CollectCoinPanel;
    studio.device.run(3);
    studio.device.instance<RewardedAdvert>().showPanel();
    studio.shoot("extras-watch-advert", offer);
    studio.click(offer.watchButton);
    studio.device.run(3);
    studio.shoot("extras-rewarded-advert", studio.device.instance<SystemOverlay>().fullScreenAd);
    studio.device.run(3.5);
    studio.shoot("extras-reward-coins");

    // The second half repeats the offer under a changed configuration, which is set before home is
    // opened again. It works through its own view, because offer belongs to the earlier visit.
    studio.device.config.set("adUnitRewarded", "");
    ExtrasView& view = visitHome(studio);
    studio.device.instance<RewardedAdvert>().showPanel();
    studio.click(view.ViewRewardAd_CollectCoinPanel.watchButton);
    studio.shoot("extras-no-advert", view.Ad_unavailableText);
}

void wheel(Studio& studio)
{
    ExtrasView& view = visitHome(studio);
    studio.click(view.wheelButton);
    studio.shoot("extras-wheel", view.wheel);
    studio.click(view.wheel.wheelbtn);
    studio.device.run(4);
    studio.shoot("extras-wheel-prize");
    studio.click(view.wheel.close);
}

void ratingAndSharing(Studio& studio)
{
    // Only a build with a store page asks for a rating.
    studio.device.config.set("storePageUrl", "https://store.example");
    // The counter has to be in the settings before visitHome, as the rating panel is expected to
    // be up when home opens.
    studio.device.settings.setInt("gameOpenCounter", 4);
    RatingView& rating = visitHome(studio).rating;
    // The stars count from 0, so this is the fourth. The panel is put away with Later before the
    // menu behind it is used.
    studio.click(rating.starButton[3]);
    studio.shoot("extras-rating", studio.device.instance<SystemOverlay>().centreRectangle);
    studio.click(rating.laterButton);

    HomeView& home = homeScene(studio.device).home;
    studio.click(home.menu.settingsButton);
    studio.click(home.settingPanel.shareButton);
    studio.shoot("extras-shared", studio.device.instance<SystemOverlay>().shareNotice);
}

void signIn(Studio& studio)
{
    // A first name too long for the account's badge.
    studio.device.config.set("socialAccountName", "Maximilian-Alexander von Habsburg");
    // No guest profile is stored here, unlike in visitHome, so home opens on the profile editor
    // and its sign-in button can be clicked at once. The name set above replaces the sample one
    // before the account is asked for.
    HomeView& home = openHome(studio.device);
    studio.shoot("extras-sign-in", home.EditUserProfilePanel.signIn.logIn);
    studio.click(home.EditUserProfilePanel.signIn.logIn);
    studio.device.run(1);
    studio.click(home.menu.settingsButton);
    studio.shoot("extras-signed-in", home.settingPanel.signIn.logOut);
}

} // namespace

Scenarios extrasScenarios()
{
    const DeviceOptions options = withPlaceholders();
    return {
        {"extras-over-game", overGame, options},
        {"extras-daily-bonus", dailyBonus, options},
        {"extras-rewarded-advert", rewardedAdvert, options},
        {"extras-wheel", wheel, options},
        {"extras-rating-and-sharing", ratingAndSharing, options},
        {"extras-sign-in", signIn, options},
    };
}

} // namespace vendaro::shots

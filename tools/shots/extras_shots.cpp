#include "studio.h"

#include "home/advertising.h"
#include "home/idle_view.h"
#include "platform/desktop/desktop_stand_ins.h"
#include "platform/system_overlay.h"
#include "support/test_game.h"

namespace vendaro::shots {
namespace {

using namespace test;

/// A returning player's device, with the desktop's placeholders switched on.
DeviceOptions withPlaceholders()
{
    DeviceOptions options;
    options.settings = {{std::string(ResourceManager::ISFIRSTLAUNCH), 1}};
    for (const char* unit : {"adUnitBoardLoadLocalMode", "adUnitBanner", "adUnitCenterBanner"})
        options.config.set(unit, "placeholder");
    options.replaceServices = [](Engine& engine) {
        provideDesktopStandIns(engine, engine.instance<Device>().dataFolder());
    };
    return options;
}

void overGame(Studio& studio)
{
    SystemOverlay& overlay = studio.device.instance<SystemOverlay>();
    studio.device.instance<Advertising>().startHomeVisit();
    studio.device.run(1);
    const TestGame game(studio.device, Mode::Local, 4);
    studio.shoot("extras-interstitial", overlay.fullScreenAd);
    studio.click(overlay.fullScreenAd.close);
    studio.shoot("extras-bottom-banner", overlay.bottomBanner);

    studio.window.pressEscape();
    studio.shoot("extras-centre-rectangle", overlay.centreRectangle);
    studio.click(game.screen().ExitPanel.noButton);

    IdleView& idle = studio.device.instance<IdleView>();
    studio.shoot("extras-idle", idle);
    studio.click(idle.continueButton);
}

} // namespace

Scenarios extrasScenarios()
{
    const DeviceOptions options = withPlaceholders();
    return {
        {"extras-over-game", overGame, options},
    };
}

} // namespace vendaro::shots

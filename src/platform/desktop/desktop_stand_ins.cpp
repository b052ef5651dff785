#include "platform/desktop/desktop_stand_ins.h"

#include "engine/stage.h"
#include "platform/config.h"
#include "platform/desktop/desktop_backend.h"
#include "platform/desktop/desktop_share_sheet.h"
#include "platform/desktop/desktop_social_network.h"
#include "platform/desktop/placeholder_ads.h"
#include "platform/system_overlay.h"

namespace vendaro {

void provideDesktopStandIns(Engine& engine, const QString& dataFolder)
{
    constexpr double largestReward = 1'000'000;
    const double reward = engine.instance<Config>().number("rewardedAdCoins");

    auto& overlay = engine.provide<SystemOverlay>(Placement{&engine.stage(), "system"});
    engine.provide<AdNetwork, PlaceholderAds>(engine, overlay,
                                              qRound(std::clamp(reward, 1.0, largestReward)));
    engine.provide<SocialNetwork, DesktopSocialNetwork>(engine);
    engine.provide<AppleSignIn>();
    engine.provide<Backend, DesktopBackend>(engine);
    engine.provide<ShareSheet, DesktopShareSheet>(engine, overlay.shareNotice,
                                                  dataFolder + "/cache");
}

} // namespace vendaro

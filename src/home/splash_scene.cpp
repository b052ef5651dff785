#include "home/splash_scene.h"

#include "home/advert_log.h"
#include "home/advertising.h"

namespace vendaro {

SplashLoad::SplashLoad(Engine& engine, Image& progress) : Controller(engine), progress_(progress)
{
    progress_.setFill(0);
}

void SplashLoad::start()
{
    RequestSplashInterstitial();

    // The game screen skips the version check for the rest of the run, not for later runs.
    settings().setInt(ResourceManager::ISGAMEUPDATEAPICALLED, 0);

    // The very first run starts over once.
    constexpr std::string_view hasRunBefore = "SplashScreen";
    if (settings().getInt(hasRunBefore) == 0) {
        settings().setInt(hasRunBefore, 1);
        engine().loadScene(SceneId::Splash);
    }
}

void SplashLoad::update()
{
    constexpr double duration = 3;
    progress_.setFill(std::min(1.0, progress_.fill() + engine().deltaTime() / duration));
    if (progress_.fill() == 1)
        engine().loadScene(SceneId::InitialScene);
}

void SplashLoad::RequestSplashInterstitial()
{
    wasShown_ = false;
    interstitial_ = instance<Advertising>().loadAdvert(
        AdFormat::Interstitial, "adUnitSplash",
        {.failedToLoad = guarded([this](const QString&) { HandleOnAdFailedToLoad(); }),
         .closed = [] { qCDebug(advertLog, "The splash advert was closed"); }});
}

void SplashLoad::showSplashInterstitial()
{
    if (!interstitial_ || !interstitial_->isLoaded())
        return RequestSplashInterstitial();
    wasShown_ = true;
    interstitial_->show();
}

void SplashLoad::HandleOnAdFailedToLoad()
{
    // Not before it has been shown, or a unit that never loads would be asked for without end.
    if (wasShown_)
        after(0, [this] { RequestSplashInterstitial(); });
}

} // namespace vendaro

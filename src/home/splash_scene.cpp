#include "home/splash_scene.h"

#include "home/advertising.h"

namespace vendaro {

SplashLoad::SplashLoad(Engine& engine, Image& progress) : Controller(engine), progress_(progress)
{
    progress_.setFill(0);
}

void SplashLoad::start()
{
    interstitial = instance<Advertising>().loadAdvert(AdFormat::Interstitial, "adUnitSplash");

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

} // namespace vendaro

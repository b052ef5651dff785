/*
 * Fills the engine in two steps: first the objects that last for the whole run, then a function
 * for each scene id that builds its scene. The scenes themselves are handed over as functions, not
 * as objects.
 */
#include "app/assembly.h"

#include "engine/engine.h"
#include "game_screen/game_scene.h"
#include "home/advertising.h"
#include "home/app_open_ad_script.h"
#include "home/coin_credits.h"
#include "home/delay_waiting_timer.h"
#include "home/home_scene.h"
#include "home/idle_view.h"
#include "home/splash_scene.h"
#include "online/socket_io_vendaro_board.h"
#include "platform/language_manager.h"

namespace vendaro {
namespace {

template <class Kind>
std::unique_ptr<Scene> make(Engine& engine)
{
    return std::make_unique<Kind>(engine);
}

} // namespace

void assembleGame(Engine& engine)
{
    engine.provide<LanguageManager>();
    engine.provide<AppOpenAdScript>(engine);
    engine.provide<Advertising>(engine);
    engine.provide<CoinCredits>(engine);
    // The timer below takes this view by reference, so the view has to be provided before it.
    auto& idleView =
        engine.provide<IdleView>(Placement{&engine.stage(), "idle", modal(Layer::Alert)});
    engine.provide<DelayWaitingTimer>(engine, idleView);
    engine.provide<SocketIO_VendaroBoard>(engine);

    engine.defineScene(SceneId::Splash, make<SplashScene>);
    engine.defineScene(SceneId::InitialScene, make<HomeScene>);
    engine.defineScene(SceneId::GameScene, make<GameScene>);
}

} // namespace vendaro

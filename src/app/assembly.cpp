#include "app/assembly.h"

#include "engine/engine.h"
#include "game_screen/game_scene.h"
#include "home/advertising.h"
#include "home/app_open_ad_script.h"
#include "home/delay_waiting_timer.h"
#include "home/idle_view.h"
#include "online/socket_io_vendaro_board.h"
#include "platform/language_manager.h"

namespace vendaro {

void assembleGame(Engine& engine)
{
    engine.provide<LanguageManager>();
    engine.provide<AppOpenAdScript>(engine);
    engine.provide<Advertising>(engine);
    auto& idleView =
        engine.provide<IdleView>(Placement{&engine.stage(), "idle", modal(Layer::Alert)});
    engine.provide<DelayWaitingTimer>(engine, idleView);
    engine.provide<SocketIO_VendaroBoard>(engine);

    engine.defineScene(SceneId::GameScene,
                       [](Engine& e) { return std::make_unique<GameScene>(e); });
}

} // namespace vendaro

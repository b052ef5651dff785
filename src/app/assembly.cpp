#include "app/assembly.h"

#include "engine/engine.h"
#include "game_screen/game_scene.h"
#include "home/advertising.h"
#include "home/delay_waiting_timer.h"
#include "platform/language_manager.h"

namespace vendaro {

void assembleGame(Engine& engine)
{
    engine.provide<LanguageManager>();
    engine.provide<Advertising>();
    engine.provide<DelayWaitingTimer>();

    engine.defineScene(SceneId::GameScene,
                       [](Engine& e) { return std::make_unique<GameScene>(e); });
}

} // namespace vendaro

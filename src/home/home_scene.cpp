#include "home/home_scene.h"

#include "home/daily_bonus_widget.h"
#include "home/initial_scene_ui_manager.h"

namespace vendaro {

struct HomeScene::Controllers {
    Engine& engine;
    HomeScene& scene;

    Slot<HomeView> homeView{engine, scene.home};

    DailyBonusWidget dailyBonusWidget{engine, scene.dailyBonus};
    InitialScene_UiManagerScript ui{engine};
};

HomeScene::HomeScene(Engine& engine) : Scene(engine, "home")
{
    engine.record = {};
    controllers_.reset(new Controllers{engine, *this});
}

HomeScene::~HomeScene() = default;

} // namespace vendaro

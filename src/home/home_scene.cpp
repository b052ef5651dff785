/*
 * Builds the home screen's controllers over its widgets, in an order that their constructors
 * depend on.
 */
#include "home/home_scene.h"

#include "home/home_extras.h"
#include "home/initial_scene_ui_manager.h"
#include "home/leaderboard.h"
#include "home/picture_loader.h"
#include "online/online_lobby.h"

namespace vendaro {

// Members are built from top to bottom and destroyed in reverse. The view's slot comes before the
// controllers that look it up, and ui before extras, which looks up controllers that ui owns.
struct HomeScene::Controllers {
    Engine& engine;
    HomeScene& scene;

    PictureCache pictures{engine};
    Slot<HomeView> homeView{engine, scene.home};

    InitialScene_UiManagerScript ui{engine};
    HomeExtras extras{engine, scene.home, scene.extras};
    Leaderboard leaderboard{engine, scene.LeaderBoardPanel};
    OnlineLobby lobby{engine, scene.lobby};
};

HomeScene::HomeScene(Engine& engine) : Scene(engine, "home")
{
    // This must come before the controllers: the language choice writes its index into the record
    // as it is built.
    engine.record = {};
    controllers_.reset(new Controllers{engine, *this});
}

HomeScene::~HomeScene() = default;

} // namespace vendaro

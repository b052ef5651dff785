#include "game_screen/game_scene.h"

#include "board/city_properties.h"
#include "board/game_conroller.h"
#include "board/square_painter.h"
#include "game_screen/ui_manager.h"
#include "online/game_connectivity.h"
#include "online/room_snapshot.h"
#include "online/turn_replays.h"
#include "saved_games/saved_games.h"
#include "transactions/transaction_manager.h"

namespace vendaro {

/// In the order in which they start: the seats, then the board, then the first turn.
struct GameScene::Controllers {
    Engine& engine;
    GameScene& scene;

    Slot<BoardView> boardView{engine, scene.board};
    Slot<GameView> gameView{engine, scene.screen};
    Slot<TransactionView> transactionView{engine, scene.transactions};

    uiManager ui{engine};
    cityProperties cities{engine};
    SquarePainter painter{engine};
    GameConroller turns{engine};
    TransactionManager transactions{engine};
    SavedGames savedGames{engine};
    TurnReplays replays{engine};
    RoomSnapshot snapshot{engine};
    GameConnectivity connectivity{engine, scene.screen};
};

GameScene::GameScene(Engine& engine)
    : Scene(engine, "game"), controllers_(new Controllers{engine, *this})
{
}

GameScene::~GameScene() = default;

} // namespace vendaro

/*
 * Builds the controllers of one game around the scene's widgets and keeps them for as long as the
 * scene lives. The widgets exist before Controllers is created, and its members start in the order
 * of declaration, so reordering them changes what is already there when each one starts. Chat,
 * player details and voice come last, and only in the modes that use them.
 */
#include "game_screen/game_scene.h"

#include "board/city_properties.h"
#include "board/game_conroller.h"
#include "board/square_painter.h"
#include "game_screen/ui_manager.h"
#include "home/picture_loader.h"
#include "online/chat.h"
#include "online/game_connectivity.h"
#include "online/player_details.h"
#include "online/room_snapshot.h"
#include "online/turn_replays.h"
#include "online/voice_chat_manager.h"
#include "saved_games/saved_games.h"
#include "transactions/transaction_manager.h"

namespace vendaro {

/// In the order in which they start: the seats, then the board, then the first turn.
struct GameScene::Controllers {
    // These two stay first: GameScene passes them in this order, and the initializers below read
    // them.
    Engine& engine;
    GameScene& scene;

    PictureCache pictures{engine}; ///< one download of each address for the whole game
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

    // Declared last, so destroyed first, while the controllers above still exist.
    std::optional<Chat> chat;
    std::optional<PlayerDetails> details;
    std::optional<VoiceChatManager> voice;
};

GameScene::GameScene(Engine& engine)
    : Scene(engine, "game"), controllers_(new Controllers{engine, *this})
{
    if (controllers_->ui.isOnline()) {
        controllers_->chat.emplace(engine, company);
        controllers_->details.emplace(engine, company.playerDetailsPanel);
    }
    if (engine.instance<Settings>().isSet(ResourceManager::PLAY_PRIVATE_GAME))
        controllers_->voice.emplace(engine, company.muteButton);
}

// Defined here, where Controllers is complete, because unique_ptr needs the full type to delete
// it.
GameScene::~GameScene() = default;

} // namespace vendaro

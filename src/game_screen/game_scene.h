#pragma once

#include "board/board_view.h"
#include "engine/scene.h"
#include "game_screen/game_view.h"
#include "online/company_view.h"
#include "transactions/transaction_view.h"

#include <memory>

namespace vendaro {

/// One game, in whichever mode the stored settings name.
class GameScene : public Scene {
    Q_OBJECT
    WIDGET(BoardView, board)
    WIDGET(GameView, screen)
    WIDGET(TransactionView, transactions)
    WIDGET(CompanyView, company)

public:
    explicit GameScene(Engine& engine);
    ~GameScene() override;

    /// Closing the window acts as the back key, so that a game is not lost by accident.
    void onCloseRequested(Engine& engine) override { engine.pressBackKey(); }

private:
    struct Controllers;
    std::unique_ptr<Controllers> controllers_;
};

} // namespace vendaro

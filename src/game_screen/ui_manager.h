#pragma once

#include "board/game_controller_base.h"
#include "common/player.h"

#include <functional>
#include <memory>

namespace vendaro {

/// The game-screen controller. It holds the state of the seats, starts and leaves the game, and
/// owns one small class for each concern of the screen.
class uiManager : public GameControllerBase {
public:
    explicit uiManager(Engine& engine);
    ~uiManager() override;

    /// False when a saved game could not be restored: nothing is played, and the screen is left.
    bool hasGame() const { return _playerArr.size() > 0; }
    bool isResumed() const { return isResumed_; }

    /// The balance once a purchase that is still being shown has been paid for.
    int settledScore(Seat seat) const;

    /// Whether the bankrupt or the winner panel is shown.
    bool isGameOver() const;

    /// Whether the exit confirmation, a connection overlay or a chat lies over the game.
    bool isCovered() const;

    /// Leaves the room of an online game, once.
    void quitRoom();

    void goToHomeScene();

    Ledger ledger;
    PerSeat<vendaro_player> _playerArr;
    PerSeat<QString> userNameArray;
    PerSeat<QString> userImageArray;
    std::vector<Seat> looserArray;
    Square currentPlayerPosition = TaxableProperties::START; ///< the square of the last landing
    bool isGameQuit = false;

    /// Set by the chat of an online game.
    std::function<bool()> isChatOpen = [] { return false; };
    std::function<void()> closeChatPanels = [] {};

private:
    struct Parts;

    void start() override;
    void showAdverts();
    void startOfflineGame();
    void startOnlineGame();
    void count(std::string_view key);

    bool isResumed_ = false;
    Slot<uiManager> slot_{engine(), *this};
    std::unique_ptr<Parts> parts_;
};

} // namespace vendaro

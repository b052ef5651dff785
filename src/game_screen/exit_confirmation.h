#pragma once

#include "board/game_controller_base.h"
#include "saved_games/saved_games.h"

namespace vendaro {

/// Asks before a game is left, and saves an offline one, also when the application is ended.
class ExitConfirmation : public GameControllerBase {
public:
    explicit ExitConfirmation(Engine& engine);

    void onExitBtnclicked();

    /// Closes the confirmation, if it is open, as No would.
    void dismiss();

private:
    void update() override;
    void onApplicationQuit() override;
    SaveOutcome saveForLater();
    void onExit_YesBtnClicked();
    void onExit_NoBtnClicked();
    void leaveOfflineGame();
    const char* unsavedQuestion();

    bool isLeaveWarned_ = false; ///< the question said what is kept should the save fail again
    bool isCalledLost_ = false;  ///< the question said that the game would be lost
    Slot<ExitConfirmation> slot_{engine(), *this};
};

} // namespace vendaro

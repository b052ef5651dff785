#pragma once

#include "board/game_controller_base.h"

namespace vendaro {

/// The two message panels of the game screen.
class Messages : public GameControllerBase {
public:
    using GameControllerBase::GameControllerBase;

    /// Shows a message of the rules for 2.1 s.
    void renderMessageLayout(const QString& message);

    /// Shows the message of a tax or card square, under its picture, for 1.6 s.
    void showSquareMessage(const QString& message, Square square);

    /// Shows an error for 3.8 s, and then leaves the game if `isReplaceScene` is set.
    void displayErrorMsgtoUSer(const QString& message, bool isReplaceScene);

private:
    void show(const QString& message, const QString& picture, double seconds);

    Slot<Messages> slot_{engine(), *this};
};

} // namespace vendaro

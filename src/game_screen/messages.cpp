/*
 * Shows a message panel for a fixed time and hides it with a timer, so callers go on at once. Rule
 * and square messages share taxPanel and dim the board meanwhile; errors have a panel of their own
 * and leave the dimming alone.
 */
#include "game_screen/messages.h"

#include "board/board_view.h"
#include "game_screen/board_dimming.h"
#include "game_screen/game_view.h"
#include "game_screen/ui_manager.h"

namespace vendaro {
namespace {

constexpr double ruleMessageTime = 2.1;
constexpr double squareMessageTime = 1.6;
constexpr double errorTime = 3.8;

} // namespace

void Messages::renderMessageLayout(const QString& message)
{
    playSound(Sound::Card);
    show(message, {}, ruleMessageTime);
}

void Messages::showSquareMessage(const QString& message, Square square)
{
    show(message, boardView().squares[square].picture.sprite(), squareMessageTime);
}

void Messages::show(const QString& message, const QString& picture, double seconds)
{
    MessageView& panel = screen().taxPanel;
    panel.body.setText(message);
    panel.picture.setSprite(picture);
    // Set on every call because the panel is reused: a rule message passes no picture and must not
    // show that of an earlier square.
    panel.picture.setShown(!picture.isEmpty());
    panel.show();
    instance<BoardDimming>().dim();
    after(seconds, [this, &panel] {
        panel.hide();
        instance<BoardDimming>().restore();
    });
}

void Messages::displayErrorMsgtoUSer(const QString& message, bool isReplaceScene)
{
    MessageView& panel = screen().messagePanel;
    panel.body.setText(message);
    panel.picture.hide();
    panel.show();
    after(errorTime, [this, &panel, isReplaceScene] {
        panel.hide();
        if (isReplaceScene)
            instance<uiManager>().goToHomeScene();
    });
}

} // namespace vendaro

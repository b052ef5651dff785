#pragma once

#include "board/game_controller_base.h"
#include "home/keyboard_lift.h"

#include <deque>

namespace vendaro {

struct CompanyView;
struct Player_C;

/// One conversation with each other seat of an online game: typed lines, fixed phrases and emoji.
class Chat : public GameControllerBase {
public:
    Chat(Engine& engine, CompanyView& view);

    /// Adds the line to its sender's conversation, and shows it in a bubble for three seconds.
    void onReceivedMessage_onlinePlayer(Seat sender, const QString& message);

    /// Whether a conversation or the phrase panel is open.
    bool checkChatLayoutActiveWhenBuildHouse() const;

private:
    void wireConversation(Seat seat);
    void wirePhrases();
    void onPrivateChatBtnClicked(Seat seat);
    void OnChatSendBtnClicked(Seat seat);
    void onChatEmojiBtnClicked(Seat seat);
    void close();
    void send(Seat receiver, const QString& message);
    void displayChatPopUp(Seat conversation, const Player_C& sender, const QString& message,
                          bool isOwn);

    CompanyView& view_;
    Seat receiverIndexinPrivateChat_; ///< whom the phrase panel writes to
    std::deque<InputFieldForScreenKeyboardPanelAdjuster> keyboardLifts_;
    Slot<Chat> slot_{engine(), *this};
};

} // namespace vendaro

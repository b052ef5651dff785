/*
 * Runs the private conversations between the local player and the other seats. Typed lines and
 * fixed phrases are added to the local conversation and then sent, while received lines are
 * cleaned, added to their sender's conversation and shown in a bubble. A single phrase panel
 * serves all the conversations, so the seat it writes to is remembered when it opens. The
 * constructor also gives the UI manager the means to ask whether a chat is open and to close it.
 */
#include "online/chat.h"

#include "board/board_view.h"
#include "game_screen/board_dimming.h"
#include "game_screen/ui_manager.h"
#include "home/advertising.h"
#include "home/picture_loader.h"
#include "home/player_text.h"
#include "online/company_view.h"
#include "online/online_game_playe_script.h"

#include <algorithm>

namespace vendaro {
namespace {

// The text itself is sent, not its position, so the order here decides only the order of the
// buttons.
constexpr std::array templateLabel = {"Hii!!",
                                      "Hello!!",
                                      "Nice move!",
                                      "Well played!",
                                      "Build House",
                                      "Build Hotel",
                                      "Please accept trade offer!",
                                      "Thanks!!",
                                      "Cheers!!",
                                      "Sorry!!",
                                      "I'm rich",
                                      "Good Luck!",
                                      "Play Fast!",
                                      "Wow! i got rent",
                                      "OMG!!",
                                      "I was lucky!",
                                      "Keep Quiet!!",
                                      "No Please!",
                                      "Let me win!",
                                      "I'll be back!",
                                      "Sure!!",
                                      "Don't run away!",
                                      "Haha! stay in Jail",
                                      "Hehehehehe!",
                                      "Epic Game!",
                                      "Bad Luck!",
                                      "Yeah!!",
                                      "Vendaro-man",
                                      "Me too!!",
                                      "Of Course!!",
                                      "Oopss!!",
                                      "Great!!",
                                      "Wow!!",
                                      "Looser!!",
                                      "LOL!!",
                                      "I am boss!",
                                      "Huh :(",
                                      "Now!!",
                                      "Cheater!",
                                      "Don't trade.",
                                      "How are you?",
                                      "i'm fine!",
                                      "don't cheat!",
                                      "All the best!",
                                      "Good game!",
                                      "I need to go!",
                                      "Never give up!",
                                      "Boom Boom!!",
                                      "Byee Byee",
                                      "Hi-Fi"};

constexpr std::array emoji = {"😀", "😂", "😎", "😍", "😢", "😡", "😱", "🤔", "👍", "👏", "🎉", "💰"};

constexpr double bubbleTime = 3;
constexpr int longestBubble = 29;
constexpr int keptInBubble = 28;
constexpr int mostLinesKept = 200;

} // namespace

Chat::Chat(Engine& engine, CompanyView& view) : GameControllerBase(engine), view_(view)
{
    for (Seat seat : seats())
        wireConversation(seat);
    wirePhrases();

    uiManager& ui = instance<uiManager>();
    // These callbacks hold a pointer to this object, so the UI manager must not call them after
    // the chat is gone.
    ui.isChatOpen = [this] { return checkChatLayoutActiveWhenBuildHouse(); };
    ui.closeChatPanels = [this] {
        view_.playerDetailsPanel.hide();
        // Closing asks for a new banner, so it is done only if a chat panel was open. The details
        // panel is hidden in either case.
        if (checkChatLayoutActiveWhenBuildHouse())
            close();
    };
}

// The seat is captured by value in each handler, so one set of functions serves every
// conversation. The chat button at the seat and the seat's bubble both open the same panel, and
// submitting the input does the same as the send button.
void Chat::wireConversation(Seat seat)
{
    ConversationView& panel = view_.conversations[seat];
    for (Button* opener : {&boardView().seats[seat].chatButton, &view_.bubbles[seat]})
        opener->onClick([this, seat] { onPrivateChatBtnClicked(seat); });
    panel.sendButton.onClick([this, seat] { OnChatSendBtnClicked(seat); });
    panel.input.onSubmitted([this, seat] { OnChatSendBtnClicked(seat); });
    panel.phraseButton.onClick([this, seat] { onChatEmojiBtnClicked(seat); });
    panel.closeButton.onClick([this] { close(); });
    panel.input.setPlaceholder(text("chat_placeholder_lbl"));
    // A deque grows at its end without moving the elements it has, so each adjuster stays at the
    // address where it was built. A vector would move them as it grew.
    keyboardLifts_.emplace_back(engine(), panel.input);
}

void Chat::wirePhrases()
{
    PhrasesView& panel = view_.phrasePanel;
    panel.closeButton.onClick([this] { close(); });
    for (const char* phrase : templateLabel) {
        Button& button = panel.phrases.append();
        button.setText(phrase);
        // The captured pointer stays valid because the phrases are string literals. The receiver
        // is not captured: it is read at the click, so the same button serves whichever seat the
        // panel was opened for.
        button.onClick([this, phrase] {
            send(receiverIndexinPrivateChat_, phrase);
            close();
        });
    }
    for (const char* face : emoji) {
        Button& button = panel.emoji.append();
        button.setText(face);
        button.onClick([this, face] {
            OnlineGamePlayeScript(engine()).SendMessagetoUser(receiverIndexinPrivateChat_, face);
            view_.phrasePanel.hide();
        });
    }
}

void Chat::onPrivateChatBtnClicked(Seat seat)
{
    record().isSendmsgBtnClicked = false;
    // The banner makes way for the conversation; close() asks for it again.
    instance<Advertising>().DestroyBannerAd();
    instance<BoardDimming>().disableBuildAnim();

    ConversationView& panel = view_.conversations[seat];
    panel.title.setText(nameOf(seat));
    panel.show();
}

void Chat::OnChatSendBtnClicked(Seat seat)
{
    TextField& input = view_.conversations[seat].input;
    record().isSendmsgBtnClicked = true;
    // A line with nothing left after cleaning is not sent, yet the input is still emptied and the
    // panel still closes.
    if (const QString line = cleanText(input.text()); !line.isEmpty())
        send(seat, line);
    input.setText({});
    close();
}

void Chat::onChatEmojiBtnClicked(Seat seat)
{
    // The receiver must be set before the panel is shown, because the phrase and emoji buttons
    // read it when they are clicked.
    receiverIndexinPrivateChat_ = seat;
    record().isPanelReset = true;
    view_.conversations[seat].hide();
    view_.phrasePanel.title.setText(nameOf(seat));
    view_.phrasePanel.show();
}

// Hides every chat panel instead of the one in use, so the close buttons of the conversations and
// of the phrase panel can share it without knowing which is open.
void Chat::close()
{
    record().isPanelReset = true;
    instance<Advertising>().RequestBanner();
    view_.phrasePanel.hide();
    for (ConversationView& panel : view_.conversations.all())
        panel.hide();
}

// The line appears at once and does not wait for the server. It goes into the receiver's
// conversation, but carries the local player's name and picture.
void Chat::send(Seat receiver, const QString& message)
{
    displayChatPopUp(receiver, record().currentPlayer, message, true);
    OnlineGamePlayeScript(engine()).SendMessagetoUser(receiver, message);
}

void Chat::onReceivedMessage_onlinePlayer(Seat sender, const QString& received)
{
    // What arrives is cleaned here too, whatever the sender's side did with it. A message that
    // comes out empty is dropped before it can add a blank line or open an empty bubble.
    const QString message = cleanText(received);
    if (message.isEmpty())
        return;
    // at() throws for a seat beyond the list of members, so the list must be filled before
    // messages arrive.
    displayChatPopUp(sender, record()._Onlineplayers.at(sender.index()), message, false);

    Button& bubble = view_.bubbles[sender];
    bubble.setText(shorten(message, longestBubble, keptInBubble));
    bubble.show();
    after(bubbleTime, [&bubble] { bubble.hide(); });
}

void Chat::displayChatPopUp(Seat conversation, const Player_C& sender, const QString& message,
                            bool isOwn)
{
    auto& lines = view_.conversations[conversation].lines;
    // Lines are added only here and one at a time, so testing for equality is enough: at 200 the
    // oldest goes, leaving 199, and the new one makes it 200 again.
    if (lines.size() == mostLinesKept)
        lines.removeFirst(1);
    ChatLineView& item = lines.append();
    item.setIsOwn(isOwn);
    item.name.setText(setUserName(engine(), sender.playerName));
    item.line.setText(message);
    loadSpriteImageFromUrl(*this, item.picture, sender.profilepic);
}

// The player details panel does not count as chat, although it lies on the same layer.
bool Chat::checkChatLayoutActiveWhenBuildHouse() const
{
    return view_.phrasePanel.shown() ||
           std::ranges::any_of(view_.conversations.all(), &Panel::shown);
}

} // namespace vendaro

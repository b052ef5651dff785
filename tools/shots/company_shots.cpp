/*
 * Plays three scripted visits on the studio's device and takes pictures along the way: a chat at a
 * private online table, the leaderboard, and two long names in the places that show them. The
 * OnlineTable holds the server side, and the studio's device joins it through adopt before a game
 * or panel is opened. The studio's player is worked with clicks in the window, while the second
 * player is worked by calling its scene's controls directly. After the second player acts, the
 * table has to run before the result is looked for on the studio's side.
 */
#include "studio.h"

#include "support/online_table.h"
#include "support/test_game.h"
#include "support/test_home.h"

namespace vendaro::shots {
namespace {

using namespace test;

// Both devices number the seats alike: the studio's player is seat1 and the other is seat2. So the
// sender writes in its conversation with seat1, and the line turns up here under seat2.
void chat(Studio& studio)
{
    OnlineTable table;
    table.adopt(studio.device, "Asha");
    TestDevice& other = table.addDevice("हर्षिता", 2);
    table.startPrivateGame(studio.device, other);
    GameScene& mine = TestGame(studio.device).scene();
    GameScene& theirs = TestGame(other).scene();
    ConversationView& conversation = mine.company.conversations[seat2];

    const auto say = [&](const char* line) {
        theirs.board.seats[seat1].chatButton.press();
        theirs.company.conversations[seat1].input.edit(line);
        theirs.company.conversations[seat1].sendButton.press();
        table.run(0.2);
        studio.window.settle();
    };
    say("नमस्ते 😀");
    // Its bubble goes before the next line comes, which the picture shows as a new bubble lays
    // its line out.
    table.run(4);
    say("Shall we trade? I have been waiting for that city the whole game.");
    studio.shoot("company-bubble", mine.company.bubbles[seat2]);

    studio.click(mine.company.bubbles[seat2]);
    studio.click(conversation.phraseButton);
    studio.shoot("company-phrases", mine.company.phrasePanel);
    studio.click(mine.company.phrasePanel.phrases[1]);
    table.run(3);
    studio.click(mine.board.seats[seat2].chatButton);
    studio.click(conversation.input);
    studio.window.type("Make me an offer");
    studio.shoot("company-conversation", conversation);
    studio.click(conversation.sendButton);

    studio.click(mine.company.muteButton);
    studio.click(mine.board.seats[seat2].detailsButton);
    table.run(1);
    studio.shoot("company-details", mine.company.playerDetailsPanel);
}

void leaderboard(Studio& studio)
{
    OnlineTable table;
    int number = 0;
    for (const char* name :
         {"Maximiliane Groß", "हर्षिता", "Yuki", "Omar", "Léa", "Budi", "Ольга", "Kofi"}) {
        ++number;
        // The whole-number division gives eight different scores that fall in the order of the
        // list: 400000, 200000, 133333 and so on down to 50000. Odd numbers come from Japan and
        // even ones from Brazil.
        table.server().profiles().create(
            {.deviceId = name}, "linux",
            {name, "usr" + std::to_string(number), number % 2 ? "Japan" : "Brazil"},
            400000 / number);
    }
    table.adopt(studio.device, "Asha");
    table.run(0.5);
    HomeScene& scene = homeScene(studio.device);
    studio.click(scene.home.menu.leaderboardButton);
    studio.shoot("company-leaderboard", scene.LeaderBoardPanel.OwnScoreinLeaderboard);
}

/// Names of 20 and 44 characters wherever a name is shown.
void longNames(Studio& studio)
{
    const char* longer = "Maximilian-Alexander von Habsburg-Lothringen";
    const char* shorter = "Maximilian-Alexander";
    OnlineTable table;
    // The shorter name is used twice, for this stored profile with its 900000 points and for the
    // second player at the table below.
    table.server().profiles().create({.deviceId = "first"}, "linux", {shorter, "usr4", "Japan"},
                                     900000);
    table.adopt(studio.device, longer);
    TestDevice& other = table.addDevice(shorter, 2);
    table.run(0.5);
    HomeScene& home = homeScene(studio.device);
    studio.click(home.home.menu.leaderboardButton);
    studio.shoot("company-names-leaderboard", home.LeaderBoardPanel.OwnScoreinLeaderboard);
    // The panel is closed before the next menu button is clicked, which would otherwise have to be
    // reached with the panel still open.
    studio.click(home.LeaderBoardPanel.closeButton);
    studio.click(home.home.menu.profileButton);
    studio.shoot("company-names-profile", home.home.EditUserProfilePanel);
    studio.click(home.home.EditUserProfilePanel.closeButton);

    table.startPrivateGame(studio.device, other);
    GameScene& mine = TestGame(studio.device).scene();
    GameScene& theirs = TestGame(other).scene();
    studio.shoot("company-names-game", mine.board.seats[seat2]);
    theirs.board.seats[seat1].chatButton.press();
    theirs.company.conversations[seat1].input.edit("Shall we trade?");
    theirs.company.conversations[seat1].sendButton.press();
    table.run(0.2);
    studio.click(mine.company.bubbles[seat2]);
    studio.shoot("company-names-chat", mine.company.conversations[seat2]);
}

} // namespace

Scenarios companyScenarios()
{
    return {
        {"company-chat", chat}, {"company-leaderboard", leaderboard}, {"company-names", longNames}};
}

} // namespace vendaro::shots

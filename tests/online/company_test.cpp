/*
 * Plays two devices against the server of the fixture and checks that what one player does shows
 * on the other's screen. Presses go to the views of one device, the table then lets time pass for
 * both, and the views of the other are read. The tests cover chat, the panels filled by the
 * server, and the voice channel of a private game.
 */
#include "online_fixture.h"

#include "online/chat.h"

#include "support/fake_voice.h"
#include "support/test_game.h"

namespace vendaro::test {
namespace {

using Company = OnlineFixture;
using namespace Qt::StringLiterals;

TEST_F(Company, ALineReachesItsConversationAndShowsInABubbleForThreeSeconds)
{
    startMatch();
    GameScene& hers = TestGame(asha).scene();
    CompanyView& his = TestGame(ben).scene().company;
    ConversationView& conversation = hers.company.conversations[seat2];
    // The conversation closes when a line is sent, so each line opens it again from the seat's
    // button. The run of 0.1 seconds lets the line cross to Ben.
    const auto say = [&](const QString& line) {
        ASSERT_TRUE(hers.board.seats[seat2].chatButton.press());
        conversation.input.edit(line);
        ASSERT_TRUE(conversation.sendButton.press());
        table.run(0.1);
    };

    say("");
    EXPECT_EQ(his.conversations[seat1].lines.size(), 0);
    // Each of these is one character to a reader but four UTF-16 units, 120 in all. The
    // conversation keeps all 30, while the bubble keeps 28 whole ones and two dots, so no thumb
    // may lose its skin tone at the cut.
    const QString line = QString("👍🏽").repeated(30);
    say(line);
    EXPECT_FALSE(conversation.shown());
    EXPECT_TRUE(conversation.lines[0].isOwn());
    EXPECT_EQ(his.conversations[seat1].lines[0].line.text(), line);
    EXPECT_EQ(his.conversations[seat1].lines[0].name.text(), "Asha");
    EXPECT_EQ(his.bubbles[seat1].text(), QString("👍🏽").repeated(28) + "..");

    ASSERT_TRUE(his.bubbles[seat1].press());
    ASSERT_TRUE(his.conversations[seat1].phraseButton.press());
    ASSERT_TRUE(his.phrasePanel.phrases[49].press());
    // This is still the bubble of Asha's long line: 0.1 of its three seconds passed in say(),
    // which leaves 2.9. The phrase Ben has just sent goes the other way.
    EXPECT_NEAR(timeUntil([&] { return !his.bubbles[seat1].shown(); }), 2.9, 0.1);
    EXPECT_EQ(conversation.lines[1].line.text(), "Hi-Fi");

    // A line reads as it is written, on one line, on both sides.
    say(u"\u202eereht\nolleh\u2069"_s);
    // The direction marks vanish and the newline becomes a space, in the sender's own copy too.
    EXPECT_EQ(conversation.lines[2].line.text(), "ereht olleh");
    EXPECT_EQ(his.conversations[seat1].lines[2].line.text(), "ereht olleh");
    EXPECT_EQ(his.bubbles[seat1].text(), "ereht olleh");

    // The device cleans a line itself, whatever a server lets through.
    ben.instance<Chat>().onReceivedMessage_onlinePlayer(seat1, u"\u202eecila\u2028\u3164!"_s);
    EXPECT_EQ(his.conversations[seat1].lines[3].line.text(), "ecila !");
    EXPECT_EQ(his.bubbles[seat1].text(), "ecila !");
    ben.instance<Chat>().onReceivedMessage_onlinePlayer(seat1, u"\u2066\n\u200f"_s);
    // Nothing visible is left of that last line, so it adds no entry to the four already there.
    EXPECT_EQ(his.conversations[seat1].lines.size(), 4);
}

TEST_F(Company, DetailsAndTheLeaderboardComeFromTheServer)
{
    startMatch();
    GameScene& game = TestGame(asha).scene();
    PlayerDetailsView& details = game.company.playerDetailsPanel;
    ASSERT_TRUE(game.board.seats[seat2].detailsButton.press());
    EXPECT_NEAR(timeUntil([&] { return !details.loading.shown(); }), 0.5, 0.1);
    EXPECT_EQ(details.name.text(), "Ben");
    EXPECT_EQ(details.balance.text(), "$45000");

    asha.engine.pressBackKey();
    table.press(game.screen.ExitPanel.yesButton);
    table.run(2);
    LeaderboardView& board = homeScene(asha).LeaderBoardPanel;
    table.press(homeScene(asha).home.menu.leaderboardButton);
    table.run(0.1);
    EXPECT_EQ(board.topPlaces[0].name.text(), "Ben");
    // Asha's leaving made Ben the winner, and the 10000 of both fees raised his 45000 to 55000.
    EXPECT_EQ(board.topPlaces[0].score.text(), "55000");
    EXPECT_EQ(board.OwnScoreinLeaderboard.rank.text(), "2");
    EXPECT_FALSE(board.topPlaces[2].shown());

    board.closeButton.press();
    // Without a server the request fails, and the panel shows its failure for three seconds before
    // it closes by itself.
    asha.http.server = nullptr;
    table.press(homeScene(asha).home.menu.leaderboardButton);
    timeUntil([&] { return board.failure.shown(); });
    EXPECT_NEAR(timeUntil([&] { return !board.shown(); }), 3, 0.1);
}

TEST_F(Company, VoiceLastsAsLongAsAPrivateGame)
{
    const auto& voice = static_cast<FakeVoice&>(asha.instance<VoiceService>());
    ASSERT_TRUE(table.startPrivateGame(asha, ben));
    table.step();
    GameScene& game = TestGame(asha).scene();
    EXPECT_EQ(voice.channel, asha.settings.getString("roomid"));
    EXPECT_EQ(asha.engine.targetFrameRate, 30);
    ASSERT_TRUE(voice.isMicrophoneOn && game.company.muteButton.press());
    EXPECT_FALSE(voice.isMicrophoneOn);

    ben.engine.pressBackKey();
    table.press(TestGame(ben).screen().ExitPanel.yesButton);
    // Ben's leaving ends the voice channel on Asha's device before she presses anything. The frame
    // rate is checked only after she continues.
    timeUntil([&] { return voice.channel.isEmpty(); }, 5);
    table.press(game.screen.winnerPanel.continueButton);
    table.step();
    EXPECT_EQ(asha.engine.targetFrameRate, 60);
}

} // namespace
} // namespace vendaro::test

/*
 * Shows a 44-character name in the leaderboard, the turn line, an auction and the winner's panel,
 * and checks that only the name is cut there. For each label, the checks walk the window's item
 * tree for the visible items that show it, then read the QML properties of those items. A last
 * test takes the opposite case, a name of twelve characters that has to stay whole in four
 * languages.
 */
#include "game_screen/game_over.h"
#include "support/online_table.h"
#include "support/test_game.h"
#include "support/test_home.h"
#include "support/window/test_window.h"

#include <QFont>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace vendaro::test {
namespace {

const QString longName = "Maximilian-Alexander von Habsburg-Lothringen"; // 44 characters

/// Every visible item that mirrors `label`, or that shows the long name beside `words`.
void findMirrors(QQuickItem& root, const Widget& label, const QString& words,
                 std::vector<QQuickItem*>& found)
{
    // A hidden item ends the walk for everything below it, so texts in closed panels are not
    // found.
    if (!root.isVisible())
        return;
    const QString text = root.property("text").toString();
    // The name's first eight letters, "Maximili", are looked for because they survive the cut.
    // Empty `words` must leave this second way out, since every string contains the empty one;
    // then only the model counts.
    if (root.property("model").value<QObject*>() == &label ||
        (!words.isEmpty() && text.contains(words) && text.contains(longName.left(8))))
        found.push_back(&root);
    for (QQuickItem* child : root.childItems())
        findMirrors(*child, label, words, found);
}

/// Checks that the name that `label` shows ends in an ellipsis inside its box, at the box's own
/// font size, and that `words` beside it stay whole.
void expectNameCut(const TestWindow& window, const Label& label, const QString& words = {})
{
    SCOPED_TRACE(label.path().toStdString());
    std::vector<QQuickItem*> mirrors;
    findMirrors(*window.window().contentItem(), label, words, mirrors);
    // With no item found, the loop below would check nothing and the test would pass.
    ASSERT_FALSE(mirrors.empty());
    for (const QQuickItem* text : mirrors) {
        // At its own size: a text that fits itself to its box would shrink the name instead.
        EXPECT_EQ(text->property("fontSizeMode").toInt(), 0); // Text.FixedSize
        EXPECT_EQ(text->property("font").value<QFont>().pixelSize(),
                  text->property("size").toInt());
        // Half a pixel is allowed for rounding of the measured width.
        EXPECT_LE(text->property("contentWidth").toDouble(), text->width() + 0.5);
        EXPECT_EQ(text->property("lineCount").toInt(), 1);
        // A name alone is cut by the Text item, which sets `truncated` and leaves its text
        // property whole. Beside other words the ellipsis has to be in the string itself, so it is
        // looked for there.
        if (words.isEmpty()) {
            EXPECT_TRUE(text->property("truncated").toBool());
        } else {
            const QString shown = text->property("text").toString();
            EXPECT_EQ(shown.count(QChar(0x2026)), 1) << shown.toStdString();
            EXPECT_TRUE(shown.contains(words)) << shown.toStdString();
            EXPECT_TRUE(shown.contains(longName.left(8))) << shown.toStdString();
        }
    }
}

TEST(Names, ALongNameEndsInOneEllipsisInTheLeaderboardAndItsPodium)
{
    OnlineTable table;
    // A second player has the same long name, so both podium places checked below have a name to
    // cut.
    table.server().profiles().create({.deviceId = "other"}, "linux",
                                     {longName.toStdString(), "usr4", "Japan"}, 900000);
    TestDevice device;
    TestWindow window(device, {360, 640});
    table.adopt(device, longName);
    table.run(0.5);
    HomeScene& home = homeScene(device);
    ASSERT_TRUE(window.click(home.home.menu.leaderboardButton));
    table.run(0.5);
    window.settle();
    for (int place = 0; place < 2; ++place)
        expectNameCut(window, home.LeaderBoardPanel.topPlaces[place].name);
    expectNameCut(window, home.LeaderBoardPanel.OwnScoreinLeaderboard.name);
    expectNameCut(window, home.home.menu.PlayerNameText);
    EXPECT_EQ(window.warnings().join('\n').toStdString(), "");
}

TEST(Names, ALongNameIsCutAloneOnTheGameScreenAndTheWordsBesideItStayWhole)
{
    TestDevice device;
    // Stored before the game is made, so that seat 1 bears the long name from the start.
    device.settings.setString(ResourceManager::USERNAME, longName);
    TestWindow window(device, {360, 640});
    TestGame game(device, Mode::Computer, 2);
    window.settle();
    expectNameCut(window, game.view().seats[seat1].name);
    expectNameCut(window, game.view().lblBankerMessage, "'s turn");

    game.landOn(2);
    // The button becomes usable only some time after the landing, so the device runs until then.
    ASSERT_TRUE(device.runUntil([&] { return game.screen().buyPanel.auctionButton.isUsable(); }));
    ASSERT_TRUE(window.click(game.screen().buyPanel.auctionButton));
    device.run(1);
    window.settle();
    expectNameCut(window, game.screen().AuctionPanel.lblPlayerBidMsgText, " is bidding");

    // The winner's panel is laid out directly, without playing the game to its end.
    device.engine.instance<GameOver>().renderWinnerLayout(seat1);
    device.run(1);
    window.settle();
    expectNameCut(window, game.screen().winnerPanel.winner.name);
    EXPECT_EQ(window.warnings().join('\n').toStdString(), "");
}

TEST(Names, AShortNameStaysWholeInTheTurnLineInEveryLanguage)
{
    // Twelve characters: the line shrinks or takes a second line before such a name is cut.
    const QString name = "Marie-Claire";
    constexpr int english = 0, indonesian = 2, french = 4, malay = 10;
    for (const int language : {english, indonesian, french, malay}) {
        SCOPED_TRACE(language);
        TestDevice device;
        device.settings.setInt(ResourceManager::SELECTED_LANGUAGE, language);
        // The language is set both in the settings and in the engine's record, before the window
        // and the game exist.
        device.engine.record.lanTagValue = language;
        device.settings.setString(ResourceManager::USERNAME, name);
        TestWindow window(device, {360, 640});
        TestGame game(device, Mode::Computer, 2);
        window.settle();
        const Label& line = game.view().lblBankerMessage;
        // Makes sure that the line does carry this name before its items are examined.
        ASSERT_EQ(line.name(), name);
        std::vector<QQuickItem*> mirrors;
        // No words are passed, so that items are matched by their model alone.
        findMirrors(*window.window().contentItem(), line, {}, mirrors);
        ASSERT_FALSE(mirrors.empty());
        for (const QQuickItem* text : mirrors) {
            const QString shown = text->property("text").toString();
            EXPECT_TRUE(shown.contains(name)) << shown.toStdString();
            EXPECT_FALSE(shown.contains(QChar(0x2026))) << shown.toStdString();
            // The string may be whole while the item still elides it in drawing, so both are
            // checked.
            EXPECT_FALSE(text->property("truncated").toBool()) << shown.toStdString();
            EXPECT_LE(text->property("contentWidth").toDouble(), text->width() + 0.5);
        }
    }
}

} // namespace
} // namespace vendaro::test

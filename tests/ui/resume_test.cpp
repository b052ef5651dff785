/*
 * Starts a game in one run of the program, buys a city and leaves, then checks that a second run
 * resumes it with the same board, owner, money and position. The two runs share nothing but the
 * data folder and the settings copied from the first.
 */
#include "common/board_tables.h"
#include "common/resource_manager.h"
#include "support/test_game.h"
#include "support/test_home.h"
#include "support/window/test_window.h"

#include <gtest/gtest.h>

namespace vendaro::test {
namespace {

/// One run of the program, from its splash screen on.
struct Program {
    explicit Program(const DeviceOptions& options) : device(options)
    {
        device.open(SceneId::Splash);
        waitFor(SceneId::InitialScene);
    }

    // False if the scene has not become active by the time the wait gives up.
    bool waitFor(SceneId scene)
    {
        return device.runUntil([&] { return device.engine.isActiveScene(scene); });
    }

    void click(const Control& control)
    {
        ASSERT_TRUE(device.runUntil([&] { return control.isUsable(); }) && window.click(control))
            << control.path().toStdString();
    }

    HomeView& home() { return homeScene(device).home; }

    TestDevice device;
    TestWindow window{device, {360, 640}};
    // Made without a mode: the tests reach the game scene through the home screen's buttons.
    TestGame game{device};
};

TEST(Window, ANewPlayerFindsTheirGameAgainAfterARestart)
{
    constexpr int thirdBoard = 2;
    constexpr Square city = 4;
    const QTemporaryDir folder;
    Settings::Values stored;
    {
        // The block ends the first run before the second begins, so nothing held in its objects
        // can carry over.
        Program first({.dataFolder = folder.path()});
        HomeView& home = first.home();
        first.click(home.EditUserProfilePanel.flags[1]);
        first.click(home.EditUserProfilePanel.guestLoginBtn);
        first.click(home.menu.ComputerMode);
        // One press for each card passed: two presses lead from index 0 to index 2.
        for (int card = 0; card < thirdBoard; ++card) {
            first.click(home.boardSeletionObj.nextButton);
            first.device.run(2);
        }
        first.click(home.boardSeletionObj.cards[thirdBoard].button);
        first.click(home.Online_PlayerSelectionPanel.playButton);
        ASSERT_TRUE(first.waitFor(SceneId::GameScene));

        first.game.loadDie(city);
        first.click(first.game.view().seats[seat1].die.diceBtn);
        first.click(first.game.screen().buyPanel.buyButton);
        first.device.run(5);
        first.click(first.game.screen().backButton);
        first.click(first.game.screen().ExitPanel.yesButton);
        ASSERT_TRUE(first.waitFor(SceneId::InitialScene));
        // Copied out while the first device still exists.
        stored = first.device.settings.values();
    }

    Program second({.settings = stored, .dataFolder = folder.path()});
    second.click(second.home().menu.ComputerMode);
    second.click(second.home().GameSelectionPanel.resumeButton);
    ASSERT_TRUE(second.waitFor(SceneId::GameScene));

    const vendaro_city& bought = boardTable(thirdBoard)[city];
    // A game resumed on another board would show that board's name for the square.
    EXPECT_EQ(second.game.view().squares[city].name.text().toStdString(), bought.name);
    EXPECT_EQ(second.game.board()[city].owner, seat1);
    // The city is the only purchase, so its price is all that is missing from the entry money.
    EXPECT_EQ(second.game.money(seat1), ResourceManager::GAME_ENTRY_SCORE - bought.price);
    EXPECT_EQ(second.game.squareOf(seat1), city);
    EXPECT_EQ(second.window.warnings().join('\n').toStdString(), "");
}

} // namespace
} // namespace vendaro::test

#include "support/test_game.h"
#include "support/window/test_window.h"

#include <gtest/gtest.h>

namespace vendaro::test {
namespace {

TEST(Window, ATurnIsPlayedWithThePointer)
{
    TestDevice device;
    TestWindow window(device, {360, 640});
    TestGame game(device, Mode::Computer, 2);
    GameView& screen = game.screen();

    game.loadDie(4);
    ASSERT_TRUE(window.click(game.view().seats[seat1].die.diceBtn));
    device.run(2);
    ASSERT_TRUE(screen.buyPanel.shown());
    window.click(game.view().squares[1].button); // under the card's scrim
    EXPECT_EQ(screen.buyPanel.facts.name.text(), "Rome");

    ASSERT_TRUE(window.click(screen.buyPanel.buyButton));
    EXPECT_EQ(game.board()[4].owner, seat1);
    EXPECT_FALSE(window.click(screen.doneButton));
    device.run(4.6);
    ASSERT_TRUE(window.click(screen.doneButton));
    EXPECT_EQ(game.onTurn(), seat2);

    window.pressEscape();
    device.step();
    ASSERT_TRUE(window.click(screen.ExitPanel.noButton));
    EXPECT_FALSE(screen.ExitPanel.shown());
    EXPECT_EQ(window.warnings().join('\n').toStdString(), "");
}

} // namespace
} // namespace vendaro::test

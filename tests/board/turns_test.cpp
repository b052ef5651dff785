/*
 * Plays turns on a simulated device and checks where tokens end, what START pays, who comes next
 * and when Done appears. Tests place seats, load the die or land a token directly, then let the
 * device's time run until the delayed steps have happened. Those waits matter, since some steps
 * fall due after the turn has passed on. The last test replays one seeded game at different frame
 * rates.
 */
#include "board/board_geometry.h"
#include "board/game_conroller.h"
#include "game_screen/bankruptcy.h"
#include "support/game_fixture.h"

namespace vendaro::test {
namespace {

using namespace TaxableProperties;
using Turns = GameFixture<Mode::Local, 4>;
using TurnsAgainstComputer = GameFixture<Mode::Computer, 2>;

TEST_F(Turns, StartPaysOnceWhenATokenMovesOntoOrPastIt)
{
    // Owning the square keeps rent and purchase out of the sum, so 10100 is the opening 10000 plus
    // START's 100.
    game.give(seat1, {1});
    game.landOn(1, 5);
    EXPECT_EQ(game.money(seat1), 10100);
    game.pressWhenReady(screen.doneButton);

    game.landOn(CHANCE_2, 2); // a card worth 150, and nothing for START yet
    EXPECT_EQ(game.money(seat2), 10150);
    game.pressWhenReady(screen.doneButton);

    game.landOn(START, 3);
    EXPECT_EQ(game.money(seat3), 10100);
    EXPECT_NEAR(timeUntilShown(screen.doneButton), 0.5, slack);
}

TEST_F(Turns, SoldOutSquaresAreDrawnAgainAtMostTwiceAndBankruptSeatsAreSkipped)
{
    game.give(seat2, {1, 2, 4});
    device.instance<Bankruptcy>().takeOutOfPlay(seat2);

    // The throws 1 and 2 reach squares that seat2 owned and are drawn again; 4 does too, but it is
    // the third draw and stands. The 6 is the one draw left at the end.
    for (int value : {1, 2, 4, 6})
        game.loadDie(value);
    view.seats[seat1].die.diceBtn.press();
    ASSERT_TRUE(game.pressWhenReady(screen.doneButton));
    EXPECT_EQ(game.money(seat1), 10000);
    EXPECT_EQ(game.squareOf(seat1), 4);
    EXPECT_EQ(game.onTurn(), seat3);
    EXPECT_FALSE(view.seats[seat1].die.diceBtn.press());
    EXPECT_EQ(device.random.draws.size(), 1U);
}

TEST_F(Turns, TheSquareIsRecordedForTheSeatThatWalkedEvenAfterItsTurn)
{
    // This 8 would be overwritten if the late record went to the seat on turn instead of the one
    // that walked.
    game.place(seat2, 8);
    game.landOn(START, 5);
    ASSERT_TRUE(game.pressWhenReady(screen.doneButton, 0.6));
    device.run(1);
    EXPECT_EQ(game.squareOf(seat1), START);
    EXPECT_EQ(game.squareOf(seat2), 8);
}

TEST_F(Turns, TokensOnOneSquareStandSideBySide)
{
    // Measured in board units from the way point, so opposite signs put two tokens on either side
    // of it.
    const auto offsetOf = [this](Seat seat, Square square) {
        return (view.tokens[seat].position() - geometry::wayPoint(square)).x() /
               geometry::pixelsPerUnit;
    };
    game.place(seat3, CLUB);
    game.place(seat2, CLUB - 1);
    game.place(seat4, CLUB - 1);
    game.landOn(CLUB);

    EXPECT_NEAR(offsetOf(seat1, CLUB), 0.175, 1e-6);
    EXPECT_NEAR(offsetOf(seat3, CLUB), -0.168, 1e-6);
    EXPECT_NEAR(offsetOf(seat2, CLUB - 1), -0.165, 1e-6);
    EXPECT_NEAR(offsetOf(seat4, CLUB - 1), 0.175, 1e-6);
    EXPECT_NEAR(view.tokens[seat4].scale(), 0.8323042, 1e-6);
}

TEST_F(Turns, AStepOfAnEndedTurnGivesTheNextSeatNoDone)
{
    game.give(seat1, {1, 2}, 2);
    game.landOn(CLUB); // its Done step is due in 4.5 s
    game.pressWhenReady(bar.mortgage.button);
    tap(1);
    device.run(2);
    panels.mortgageOuterPanel.doneButton.press(); // and this one's 4 s later
    // Comes some 2.5 s later, with about 1.5 s still to go for the mortgage's step, which
    // therefore falls due in seat2's turn.
    ASSERT_TRUE(game.pressWhenReady(screen.doneButton));
    device.run(10);
    EXPECT_EQ(game.onTurn(), seat2);
    EXPECT_FALSE(screen.doneButton.shown());
}

TEST_F(TurnsAgainstComputer, TheDeviceVibratesOnlyForThePerson)
{
    game.give(seat2, {1});
    computerLandsOn(1);
    EXPECT_EQ(device.device.vibrations, 0);
    EXPECT_EQ(view.lblBankerMessage.text(), "computer1's turn");
    EXPECT_NEAR(timeUntilTurnOf(seat1), 1 + 0.7, slack);
    EXPECT_EQ(device.device.vibrations, 1);
    EXPECT_TRUE(view.seats[seat1].turnArrow.shown());
}

/// The position after each of a game's first turns, in which the person buys what she can.
std::vector<std::pair<Ledger, Square>> play(double frame, double stall)
{
    TestDevice device({.seed = 7});
    device.frame = frame;
    TestGame game(device, Mode::Computer, 3);
    GameView& screen = game.screen();

    std::vector<std::pair<Ledger, Square>> positions;
    // Gives up after 60 s without a usable die, so a game that hangs returns fewer than 8
    // positions.
    while (positions.size() < 8 && game.pressWhenReady(game.view().seats[seat1].die.diceBtn, 60)) {
        device.run(0.7);
        // The whole stall is one single tick, shortly after the throw.
        device.engine.tick(stall);
        device.runUntil(
            [&] {
                screen.buyPanel.buyButton.press();
                screen.buyPanelForUtilityProperties.buyButton.press();
                game.panels().AcceptOrDenyTradePanel.denyButton.press();
                screen.doneButton.press();
                return game.view().seats[seat1].die.diceBtn.isUsable();
            },
            120);
        positions.emplace_back(game.ledger(), game.squareOf(seat1));
    }
    return positions;
}

TEST(Clock, TheGameIsTheSameAtAnyFrameRateAndAcrossStalls)
{
    const auto slow = play(1.0 / 30, 0);
    ASSERT_EQ(slow.size(), 8U);
    // If nothing changed during the game, equal runs would prove nothing.
    EXPECT_NE(slow.front(), slow.back());
    EXPECT_EQ(play(1.0 / 144, 0), slow);
    EXPECT_EQ(play(1.0 / 60, 2), slow);
}

} // namespace
} // namespace vendaro::test

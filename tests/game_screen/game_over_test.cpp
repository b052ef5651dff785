/*
 * Drives games of two, three and four seats into bankruptcy and checks whether the game ends,
 * passes on or stops. Each test cuts a seat's money to 10 and lands it on a square that costs
 * more. A computer then goes out by itself, while a person has to press the bankrupt button.
 */
#include "common/resource_manager.h"
#include "support/game_fixture.h"

namespace vendaro::test {
namespace {

using namespace ResourceManager;
using namespace TaxableProperties;
using TwoSeats = GameFixture<Mode::Computer, 2>;
using FourSeats = GameFixture<Mode::Computer, 4>;
using ThreePeople = GameFixture<Mode::Local, 3>;

TEST_F(TwoSeats, TheLastSeatWinsAndAnOpenExitConfirmationCloses)
{
    // Level 4 on both squares makes square 8 charge its hotel rent, which the loser's line is
    // checked against below.
    game.give(seat1, {8, 9}, 4);
    game.setMoney(seat2, 10);
    computerLandsOn(8);
    device.engine.pressBackKey();
    EXPECT_NEAR(timeUntilShown(screen.winnerPanel), 4.9, slack);

    EXPECT_EQ(screen.winnerPanel.winner.name.text(), "Asha");
    EXPECT_EQ(screen.winnerPanel.winner.result.text(), "WINNER");
    EXPECT_EQ(screen.winnerPanel.losers[0].result.text(), "LOOSER");
    // The loser's line shows the balance after the whole rent, so it is below zero.
    EXPECT_EQ(screen.winnerPanel.losers[0].money.text(),
              QString::number(10 - board[8].rentWithHotel));
    EXPECT_TRUE(device.settings.isSet(ISGAMEOVER));
    // Once the winner is shown, the back key must not bring the exit confirmation up again.
    device.engine.pressBackKey();
    device.step();
    EXPECT_FALSE(screen.ExitPanel.shown());

    ASSERT_TRUE(screen.winnerPanel.backButton.press());
    EXPECT_FALSE(device.settings.isSet(PLAY_COMPUTER_GAME));
}

TEST_F(FourSeats, ComputersDoNotPlayOnWithoutThePerson)
{
    game.setMoney(seat1, 10);
    game.landOn(PRISON);
    EXPECT_NEAR(timeUntilShown(screen.bankruptButton), 3.6, slack);
    ASSERT_TRUE(screen.bankruptButton.press());
    // Twenty seconds would let the computers move if the turn went on. Three seats are still
    // solvent, so there is no winner either, and the turn stays where it was.
    device.run(20);
    EXPECT_TRUE(screen.bankruptPanel.shown());
    EXPECT_FALSE(screen.winnerPanel.shown());
    EXPECT_EQ(game.onTurn(), seat1);
}

TEST_F(ThreePeople, TheFirstBankruptcyPassesTheTurnAndTheSecondEndsTheGame)
{
    game.give(seat1, {1});
    game.mortgage(1);
    for (Seat seat : {seat1, seat2}) {
        // In the second round this proves that one bankruptcy among three seats did not end the
        // game.
        EXPECT_FALSE(screen.winnerPanel.shown());
        ASSERT_EQ(game.onTurn(), seat);
        game.setMoney(seat, 10);
        game.landOn(INCOME_TAX);
        ASSERT_TRUE(game.pressWhenReady(screen.bankruptButton));
        EXPECT_FALSE(view.tokens[seat].shown());
    }
    // The square of the bankrupt seat leaves play, on the board and in the view alike.
    EXPECT_TRUE(board[1].isSoldOut());
    EXPECT_TRUE(view.squares[1].soldOutMark.shown());
    EXPECT_EQ(screen.winnerPanel.winner.name.text(), "Player 3");
}

} // namespace
} // namespace vendaro::test

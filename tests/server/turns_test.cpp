/*
 * Checks how a turn ends: by Done, by the timer, by bankruptcy or quitting, and by a lost or
 * renewed connection. Each test starts a match in which seat 0 holds the turn, lets devices act,
 * moves the clock, and then compares the holder, the events heard or the coins. Since start()
 * forgets the events of joining and heard() returns only what is new, each comparison covers just
 * the steps since the last one.
 */
#include "server_fixture.h"

namespace vendaro::server::test {
namespace {

using Turns = ServerTest;

TEST_F(Turns, ASilentTurnEndsALittleAfterTheDevicesTimer)
{
    start(2);
    // Done without a roll is refused, whereas PassTurn{true} declares an empty turn and is
    // accepted.
    expectRefused(devices[0], PassTurn{});
    playTurn(1);
    // Pins the limit from both sides: after 62 s seat 1 still holds the turn, after 63 s it has
    // lost it.
    wait(turnDeadline - 1s);
    EXPECT_EQ(holder(), 1);
    wait(1s);
    EXPECT_EQ(holder(), 0);
}

TEST_F(Turns, TheThirdEmptyTurnInARowKicksOut)
{
    start(2);
    const auto skip = [this] {
        // Seat 0 passes an empty turn, then playTurn acts for the new holder, seat 1, which brings
        // seat 0 back on turn.
        devices[0].does(PassTurn{true});
        playTurn(1);
    };
    skip();
    skip();
    // One full round with a roll breaks the row. Had the count gone on from two, the next skip
    // would already have been the third.
    playTurn(1);
    playTurn(1);
    skip();
    skip();
    forgetEvents();
    // The third empty turn is left to the timer, so running out of time has to count like an empty
    // pass.
    wait(turnDeadline);
    EXPECT_EQ(devices[0].heard(), (Names{"kickout", "playerWon"}));
    EXPECT_EQ(devices[0].last<Kickout>().maxAllowedEmptyTurn, 3);
    EXPECT_EQ(devices[1].heard(), (Names{"playerBankrupted", "playerWon"}));
}

TEST_F(Turns, ATurnInWhichTheSeatDidSomethingIsNotEmpty)
{
    // Names its device because a trade offered by the holder is decided by the other seat.
    struct Deed {
        int device;
        Request request;
    };
    start(2);
    give(1, 7);
    give(1, 8);
    const std::vector<std::vector<Deed>> turnsThatRanOut = {
        {{0, RollDice{1}}},
        {{0, SendTradeOffer{7, 100}}, {1, SendTradeDecision{7, 100, 0, true}}},
        {{0, SendTradeOffer{8, 100}}},
    };
    for (const std::vector<Deed>& turn : turnsThatRanOut) {
        for (const Deed& deed : turn)
            devices[deed.device].does(deed.request);
        // The device claims an empty turn each time although it rolled or traded. Three such
        // claims in a row would kick seat 0 out if the server believed them.
        devices[0].does(PassTurn{true});
        wait(5s);
        playTurn(1);
        wait(5s);
    }
    EXPECT_EQ(state().board[7].owner, Seat());
    EXPECT_TRUE(state().isPlaying(Seat()));
    EXPECT_EQ(state().standings[Seat()].emptyTurns, 0);
}

TEST_F(Turns, ABankruptHolderPassesTheTurnExactlyOnce)
{
    start(4);
    give(0, 1);
    EXPECT_FALSE(devices[0].ask(PlayerBankrupt{})->isWinnerDecided);
    // The answer is deliberately left unchecked; what counts is that passing and quitting after
    // the bankruptcy bring no second nextTurn.
    devices[0].exchange(PassTurn{});
    devices[0].does(QuitGame{});
    wait(5s);
    EXPECT_EQ(devices[3].heard(), (Names{"playerBankrupted", "nextTurn"}));
    const ReconnectionDataObject snapshot = devices[3].last<NextTurn>().syncData;
    EXPECT_EQ(snapshot.ownership[0].status, "BANKRUPT");
    EXPECT_EQ(snapshot.cities[1].availabilityStatus, static_cast<int>(city_status::SOLD_OUT));

    // Quitting after Done, while the turn change still waits for the replay.
    devices[1].does(RollDice{1});
    devices[1].does(PassTurn{});
    devices[1].does(QuitGame{});
    wait(5s);
    EXPECT_EQ(devices[3].heard(), (Names{"moveTokenPosition", "playerBankrupted", "nextTurn"}));
    EXPECT_EQ(holder(), 2);

    EXPECT_TRUE(devices[2].ask(PlayerBankrupt{})->isWinnerDecided);
    wait(5s);
    EXPECT_EQ(devices[3].heard(), (Names{"playerBankrupted", "playerWon"}));
    EXPECT_EQ(devices[3].last<PlayerWon>().winnerIndex, 3);
    // The winner's net gain is the entry fees of the other three seats.
    EXPECT_EQ(coinsOf(devices[3]), 50'000 + 3 * fee);
}

TEST_F(Turns, AQuitterOutOfTurnIsSkippedFromThenOn)
{
    start(4);
    devices[1].does(QuitGame{});
    EXPECT_EQ(devices[0].heard(), Names{"playerBankrupted"});
    playTurn(1);
    EXPECT_EQ(holder(), 2);
    // Having quit, the player cannot come back to the match.
    EXPECT_FALSE(devices[1].rejoin());
}

TEST_F(Turns, AHolderWhoHasNotRolledGetsTheTurnAgainOnce)
{
    start(2);
    // The first return gives the turn to seat 0 again, the second passes it to seat 1.
    for (const int next : {0, 1}) {
        devices[0].drop();
        EXPECT_TRUE(devices[0].rejoin()->started);
        wait(2s);
        EXPECT_EQ(devices[0].heard(), Names{"nextTurn"});
        EXPECT_EQ(devices[1].last<NextTurn>().nextTurnIndex, next);
    }
}

TEST_F(Turns, OnlyAHolderWhoWasAwayOrInTheBackgroundGetsItsTurnBack)
{
    start(2);
    // Asked on the standing connection, unlike rejoin(), which opens a new session first.
    const AppInForeground back{devices[0].roomId, devices[0].playerId};
    forgetEvents();
    // On the connection that it never lost, the holder's word that it is back changes nothing.
    EXPECT_TRUE(devices[0].ask(back)->started);
    wait(2s);
    EXPECT_EQ(devices[0].heard(), Names{});
    EXPECT_EQ(holder(), 0);

    // Back from the background it has the turn again, and only once for one absence.
    devices[0].does(AppInBackground{});
    EXPECT_TRUE(devices[0].ask(back)->started);
    wait(2s);
    EXPECT_EQ(devices[0].heard(), Names{"nextTurn"});
    EXPECT_EQ(holder(), 0);
    EXPECT_TRUE(devices[0].ask(back)->started);
    wait(2s);
    EXPECT_EQ(devices[0].heard(), Names{});
    EXPECT_EQ(holder(), 0);
}

TEST_F(Turns, AHolderWhoHasRolledHasTheTurnPassedOnButOthersDisturbNothing)
{
    start(2);
    devices[0].does(RollDice{1});
    // Seat 1 is not on turn, so its return must leave the holder as it is.
    EXPECT_TRUE(devices[1].rejoin());
    wait(5s);
    EXPECT_EQ(holder(), 0);
    EXPECT_TRUE(devices[0].rejoin());
    wait(2s);
    EXPECT_EQ(holder(), 1);
}

TEST_F(Turns, ASnapshotIsNotFollowedByEventsThatItHolds)
{
    start(2);
    devices[0].does(RollDice{3});
    const auto answer = devices[1].ask(PlayerReconnect{devices[1].roomId, devices[1].playerId});
    // The roll of 3 costs 500, and the snapshot already counts it, so no event about the payment
    // may follow.
    EXPECT_EQ(std::get<ReconnectionDataObject>(answer->room).ownership[0].score, fee - 500);
    wait(3s);
    EXPECT_EQ(devices[1].heard(), Names{"moveTokenPosition"});
}

TEST_F(Turns, RejoiningIsNoWayOutOfDebt)
{
    start(2);
    setMoney(0, 100);
    // Both rounds roll 3 and rejoin. Seat 0 outlasts the first but is bankrupt after the second,
    // so a new connection does not shake off what it owes.
    for (const bool survives : {true, false}) {
        devices[0].does(RollDice{3});
        EXPECT_TRUE(devices[0].rejoin());
        wait(3s);
        ASSERT_EQ(state().isPlaying(Seat()), survives);
        if (survives)
            playTurn(1);
    }
    EXPECT_EQ(devices[0].last<PlayerBankrupted>().currentPlayerId, devices[0].playerId);
}

TEST_F(Turns, ATurnThatRunsOutInDebtIsBankruptcy)
{
    start(2);
    // One short of the 500 that a roll of 3 costs.
    setMoney(0, 499);
    devices[0].does(RollDice{3});
    devices[0].drop();
    wait(turnDeadline);
    EXPECT_EQ(devices[1].last<PlayerWon>().winnerPlayerId, devices[1].playerId);
}

TEST_F(Turns, AGameThatEverybodyLeftEndsAndItsRoomGoes)
{
    start(4);
    for (Device& device : devices)
        device.drop();
    // Twelve deadlines give each of four seats time for three silent turns, the number that kicks
    // a player out.
    wait(12 * turnDeadline);
    EXPECT_EQ(server.lobby().roomCount(), 0U);
    EXPECT_EQ(server.lobby().playersOn(0), 0);
    // Seat 3 is paid as the winner although it is not connected either. The room is gone by now,
    // so only the lobby and the profiles can be asked.
    EXPECT_EQ(coinsOf(devices[3]), 50'000 + 3 * fee);
}

} // namespace
} // namespace vendaro::server::test

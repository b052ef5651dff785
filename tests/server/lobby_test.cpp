/*
 * Takes devices through searching, joining, starting, dropping, rejoining and quitting, and checks
 * who shares a room, who keeps a seat and what is refused. Seats follow the order of joining, and
 * a match starts when its last seat is filled. Deadlines are reached by moving the clock with
 * wait. Later tests cover guessed room codes, ids that must stay private and the limit on messages
 * per connection.
 */
#include "server_fixture.h"

#include "server/http_api.h"

namespace vendaro::server::test {
namespace {

using Rooms = ServerTest;
using testing::HasSubstr;
using testing::Not;

TEST_F(Rooms, MatchesGatherByBoardAndSizeAndTakeTheFeeOrWhatThereIs)
{
    // This reference is used after more devices have connected, so the fixture's container must
    // not move its elements when it grows.
    Device& ana = connect("Ana");
    Device& poor = connect("Bo", 300);
    ASSERT_TRUE(join(ana, 2));
    EXPECT_NE(join(connect("Cy"), 4)->_id, ana.roomId);
    EXPECT_NE(join(connect("Di"), 2, false, {}, "usa")->_id, ana.roomId);
    // Neither a table of three nor an unknown board is on offer. The refusals leave the player
    // free to join the right match below.
    EXPECT_FALSE(join(poor, 3));
    EXPECT_FALSE(join(poor, 2, false, {}, "mars"));

    EXPECT_EQ(join(poor, 2)->playerDetails.at(1)._id, poor.playerId);
    EXPECT_EQ(ana.heard(), (Names{"newPlayerJoin", "startBoard"}));
    // The joiner needs the answer with the room before the start event, which refers to that room.
    EXPECT_LT(poor.transcript.find("maxPlayer"), poor.transcript.find("startBoard"));
    EXPECT_EQ(coinsOf(ana), 50'000 - fee);
    // The fee takes what there is, here the 300, and the player still starts with the full fee as
    // money on the board.
    EXPECT_EQ(coinsOf(poor), 0);
    EXPECT_EQ(money(1), fee);
    EXPECT_NE(join(connect("Ed"), 2)->_id, ana.roomId);

    // The devices drop game events during their countdown.
    poor.does(QuitGame{});
    wait(3s);
    EXPECT_EQ(ana.heard(), Names{});
    wait(1s);
    EXPECT_EQ(ana.heard(), (Names{"playerBankrupted", "playerWon"}));
    const auto info = ana.ask(GetPlayerScoreInfo{ana.playerId});
    // The winner gets what was really paid in, not two full fees: 50,000 - fee + fee + 300 =
    // 50,300.
    EXPECT_EQ(info->score, 50'300);
    EXPECT_EQ(info->winRatio, 100);
    EXPECT_EQ(info->worldRank, 1);
}

TEST_F(Rooms, APrivateRoomAdmitsOnlyItsCodeSizeAndBoard)
{
    const std::string code = *join(connect("Ana"), 2, true)->privateRoomCode;
    EXPECT_THAT(code, testing::MatchesRegex("[0-9]{6}"));
    const auto check = [this](int size, const std::string& typed) {
        return serveApi(server, encodeApiRequest(CheckRoomAvailability{size, typed})).status;
    };
    EXPECT_EQ(check(2, code), 200);
    EXPECT_GE(check(4, code), 400);
    EXPECT_GE(check(2, "0/1"), 400);

    Device& bo = connect("Bo");
    // An open search of the same size and board must not land in the private room, even though a
    // seat is free there.
    EXPECT_NE(join(connect("Cy"), 2)->_id, devices[0].roomId);
    EXPECT_FALSE(join(bo, 4, true, code));
    // The right code with the wrong board is refused with the name of the board the room plays on,
    // so the player can correct the choice.
    EXPECT_THAT(join(bo, 2, true, code, "usa").failure().message, HasSubstr("world"));
    EXPECT_TRUE(join(bo, 2, true, code));
    // The room is full now, so its own code no longer works for a check or for a join.
    EXPECT_GE(check(2, code), 400);
    EXPECT_FALSE(join(connect("Di"), 2, true, code));
}

TEST_F(Rooms, ARefusalNamesItsReasonAndDetailBesideTheEnglishSentence)
{
    const std::string code = *join(connect("Ana"), 2, true)->privateRoomCode;
    // The bodies are compared as text, so the order of the fields and the wording are fixed as
    // well as the values.
    EXPECT_EQ(serveApi(server, encodeApiRequest(CheckRoomAvailability{4, code})).body,
              R"({"status":false,"message":"This room is for 2 players.","reason":"roomSeats",)"
              R"("detail":"2"})");

    Device& bo = connect("Bo");
    EXPECT_EQ(bo.exchange(JoinRoom{2, true, code, "usa"}),
              R"([{"message":"This room plays on the world board. Choose that board and join )"
              R"(again.","reason":"roomBoard","detail":"world"}])");
    ASSERT_TRUE(join(bo, 2, true, code));
    // Lets the countdown pass so that the game accepts moves. With two seats, one minus the holder
    // is the seat that is not on turn.
    wait(3500ms);
    Device& waiting = devices[1 - holder()];
    EXPECT_EQ(waiting.exchange(RollDice{3}),
              R"([{"message":"It is not your turn.","reason":"notYourTurn"}])");
    // The first 50 characters end inside the field's name; the rest of the sentence is left open.
    EXPECT_EQ(waiting.exchange(BuildHouseHotel{1, 9}).substr(0, 50),
              R"([{"message":"The request is not valid: \"houseToBu)");
}

TEST_F(Rooms, WrongRoomCodesAreCountedPerAddressAcrossConnectionsAndBothWays)
{
    const std::string code = *join(connect("Host"), 2, true)->privateRoomCode;
    const auto check = [this](const std::string& typed, const std::string& client) {
        return serveApi(server, encodeApiRequest(CheckRoomAvailability{2, typed}), client);
    };
    const auto joinFrom = [this](const std::string& typed, const std::string& client) {
        return join(connect("Guest", 50'000, client), 2, true, typed);
    };

    // Gives different well-formed codes that are not the room's. If the room's code happens to be
    // 100003, guess 3 gives 200003 instead.
    const auto wrongCode = [&code](int guess) {
        const std::string typed = std::to_string(100'000 + guess);
        return typed == code ? std::to_string(200'000 + guess) : typed;
    };

    // A friend who mistypes three times gets in, though each typo was both checked and joined.
    for (int typo = 0; typo < 3; ++typo) {
        EXPECT_EQ(check(wrongCode(typo), "10.0.0.1").status, 400);
        EXPECT_EQ(joinFrom(wrongCode(typo), "10.0.0.1").failure().message,
                  "There is no room with this code.");
    }
    EXPECT_EQ(check(code, "10.0.0.1").status, 200);

    // Five wrong codes, each over a fresh connection, and the right one is refused as well.
    for (int guess = 0; guess < 5; ++guess) {
        const std::string answer = guess % 2
                                       ? joinFrom(wrongCode(guess), "10.0.0.9").failure().message
                                       : check(wrongCode(guess), "10.0.0.9").body;
        EXPECT_THAT(answer, HasSubstr("There is no room with this code."));
    }
    EXPECT_EQ(check(code, "10.0.0.9").status, 400);
    EXPECT_THAT(joinFrom(code, "10.0.0.9").failure().message, HasSubstr("Too many wrong"));
    // The neighbouring address has no wrong codes against it and is not affected.
    EXPECT_EQ(check(code, "10.0.0.10").status, 200);

    // The block is still there after 9 minutes and gone after 10. The refused try in between does
    // not prolong it.
    wait(9min);
    EXPECT_EQ(check(code, "10.0.0.9").status, 400);
    wait(1min);
    EXPECT_EQ(joinFrom(code, "10.0.0.9")->_id, devices[0].roomId);
}

TEST_F(Rooms, ASearchKeepsADroppedSeatForAWhile)
{
    Device& ana = connect("Ana");
    ASSERT_TRUE(join(ana, 2));
    ana.drop();
    wait(15s);
    // Coming back after 15 s cancels the deadline of the first drop, so the seat is still there a
    // minute later.
    EXPECT_FALSE(ana.rejoin()->started);
    wait(1min);
    const auto waiting = ana.ask(PlayerReconnect{ana.roomId, ana.playerId});
    // The answer holds a room that is still filling, not a running game; std::get throws if it
    // holds the other kind.
    EXPECT_EQ(std::get<RoomObject>(waiting->room)._id, ana.roomId);

    ana.drop();
    // This time nobody returns within 30 s. The seat is given up, and the room goes with its last
    // member.
    wait(30s);
    EXPECT_FALSE(ana.rejoin());
    EXPECT_EQ(server.lobby().roomCount(), 0U);
}

TEST_F(Rooms, AMemberWhoMissedTheStartGetsTheConfiguration)
{
    Device& ana = connect("Ana");
    ASSERT_TRUE(join(ana, 2));
    ana.drop();
    ASSERT_TRUE(join(connect("Bo"), 2));
    // The same 30 s would cost a seat in a search, but here the match began while the device was
    // away, and the seat is kept.
    wait(30s);
    EXPECT_TRUE(ana.rejoin()->started);
    const auto configuration = ana.ask(GetRoomConfiguration{});
    EXPECT_EQ(configuration->turnTime, 30'000);
    EXPECT_EQ(configuration->playerDetails.at(1).name, "Bo");
}

TEST_F(Rooms, LeavingASearchNeverMovesTheOthersSeats)
{
    for (const char* name : {"Ana", "Bo", "Cy"})
        ASSERT_TRUE(join(connect(name), 4));
    devices[0].does(QuitGame{});
    devices[1].does(QuitGame{});
    forgetEvents();
    // The player who left gets his old seat back, although the first seat has been left as well.
    EXPECT_EQ(join(devices[1], 4)->playerDetails.at(1).name, "Bo");
    EXPECT_EQ(join(connect("Di"), 4)->playerDetails.at(2).name, "Cy");

    wait(4s);
    // The game starts with the first player's seat still counted. It goes bankrupt at once, the
    // turn moves on to seat 1, and no fee is taken for it.
    EXPECT_EQ(devices[2].heard(),
              (Names{"newPlayerJoin", "startBoard", "playerBankrupted", "nextTurn"}));
    EXPECT_EQ(holder(), 1);
    EXPECT_EQ(coinsOf(devices[0]), 50'000);
}

TEST_F(Rooms, ANewSearchQuitsThePlayersOldGame)
{
    start(2);
    // This is the same player on a new connection. The new search ends his running game, so his
    // opponent wins it.
    EXPECT_NE(join(connect("P0"), 2)->_id, devices[0].roomId);
    EXPECT_TRUE(devices[0].toldToClose);
    EXPECT_EQ(devices[1].heard(), (Names{"playerBankrupted", "playerWon"}));
}

TEST_F(Rooms, TheOldConnectionLosesTheSeatToTheNewOne)
{
    start(2);
    Device& fresh = devices.emplace_back(server);
    ASSERT_TRUE(fresh.ask(AppInForeground{devices[1].roomId, devices[1].playerId}));
    EXPECT_TRUE(devices[1].toldToClose);
    expectRefused(devices[1], QuitGame{});
    // The end of the replaced connection must not count as the player dropping out. The message
    // below still has to reach his seat on the new one.
    devices[1].drop();
    devices[0].does(SendMessage{1, "नमस्ते"});
    EXPECT_EQ(fresh.last<NewMessage>().message, "नमस्ते");
}

TEST_F(Rooms, NothingOnTheWireOpensAnothersSeatOrProfile)
{
    start(4);
    playTurn(1, {BuyCity{1}});
    // Seat 1 makes an offer for the city seat 0 has just bought and whispers to seat 2, so traffic
    // that does not concern the spy is under way.
    playTurn(1, {SendTradeOffer{1, 5}, SendMessage{2, "psst"}});
    Device& spy = devices[3];
    EXPECT_TRUE(spy.ask(GetRoomConfiguration{}));
    const std::string publicId = spy.last<BoughtCity>().currentPlayerId;
    EXPECT_EQ(spy.ask(GetPlayerScoreInfo{publicId})->name, "P0");
    for (const int seat : {0, 1, 2}) {
        // The transcript holds what this device has received, including the answers it asked for
        // above. The other players' own ids give access to their seats, so they must not occur in
        // it.
        EXPECT_THAT(spy.transcript, Not(HasSubstr(devices[seat].playerId)));
        EXPECT_THAT(spy.transcript, Not(HasSubstr("-of-P" + std::to_string(seat))));
    }
    EXPECT_THAT(spy.transcript, Not(HasSubstr("psst")));

    // A fresh connection has no seat yet, so an accepted request could come just from the public
    // id. Over HTTP that id is not found either.
    spy.reconnect();
    EXPECT_FALSE(spy.ask(AppInForeground{spy.roomId, publicId}));
    EXPECT_FALSE(spy.ask(PlayerReconnect{spy.roomId, publicId}));
    EXPECT_EQ(serveApi(server, encodeApiRequest(UpdatePlayer{publicId, "Fool"})).status, 404);
}

TEST_F(Rooms, AConnectionGetsABurstOf50And20ASecond)
{
    start(2);
    const auto accepted = [this] {
        int count = 0;
        // The clock stands still while the 80 messages are sent, so the count is what the
        // allowance held at that moment: 50 at first, then the 20 that one second restores.
        for (int i = 0; i < 80; ++i)
            count += devices[0].ask(SendMessage{1, "hi"}) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(accepted(), 50);
    wait(1s);
    EXPECT_EQ(accepted(), 20);
    // The limit belongs to the connection, so the other player can still write.
    devices[1].does(SendMessage{0, "hi"});
}

} // namespace
} // namespace vendaro::server::test

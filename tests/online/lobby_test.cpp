/*
 * Plays the lobby through two simulated devices, from the press on play to the loading of the game
 * scene, and checks what the player reads, what Asha's device sends and what happens to the coins.
 * Time is counted in the table's own seconds, and timeUntil measures from the moment it is called,
 * so consecutive calls measure consecutive stretches. The fixture records Asha's packets alone,
 * and requests() empties that record, so each call sees only what was sent since the one before.
 * Failures are staged by taking a device's HTTP server away, by holding or cutting its socket, or
 * by forging server events.
 */
#include "common/resource_manager.h"
#include "home/coin_credits.h"
#include "home/wallet.h"
#include "online/lobby_view.h"
#include "online/socket_io_vendaro_board.h"
#include "online_fixture.h"
#include "platform/language_manager.h"

namespace vendaro::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Lobby = OnlineFixture;

// Seconds of tolerance either way. For the shortest wait checked, 0.1, this leaves only the upper
// bound of 0.25 with any force.
constexpr double slack = 0.15;

TEST_F(Lobby, AMatchSeatsItsMembersCountsDownAndTakesTheFee)
{
    // Has to be set before the search, because the token goes out in the first packet.
    asha.engine.record.DeviceToken = "push-1";
    search(asha);
    SearchView& panel = lobby(asha).searchPanel;
    EXPECT_EQ(panel.boardText.text(), "Board : world");
    EXPECT_EQ(panel.entryText.text(), "Entry : 5000");
    EXPECT_EQ(panel.seats[0].name.text(), "Asha");
    EXPECT_EQ(panel.seats[1].name.text(), "Searching...");
    EXPECT_FALSE(panel.seats[2].shown() || panel.invitation.shown());
    // ElementsAre also fixes the order and allows no third packet: the player is introduced first,
    // then asks for a room.
    EXPECT_THAT(
        sent, ElementsAre(R"(["playerConnect",{"name":"Asha","profilePic":"usr2","isRobot":false,)"
                          R"("deviceId":"test-device-1","platform":"linux","countryFlag":"India",)"
                          R"("facebookId":null,"meta":"NTAwMDA=","deviceToken":"push-1"}])",
                          R"(["joinRoom",{"roomSize":2,"isPrivate":false,"privateRoomCode":null,)"
                          R"("boardCountry":"world"}])"));

    // Not search(), whose extra 0.1 seconds would use up the first interval measured below.
    table.pressPlay(ben, RoomKind::Match, 2);
    table.runUntil([&] { return panel.seats[1].name.text() == "Ben"; });
    // The three waits follow on from each other: 0.1, 1.4 and 1 put the game about 2.5 seconds
    // after Ben's name appears.
    EXPECT_NEAR(timeUntil([&] { return panel.coinbox.sprite() == "Sprites/chest_2"; }), 0.1, slack);
    EXPECT_TRUE(panel.seats[1].coins.shown());
    EXPECT_EQ(lobby(ben).searchPanel.seats[0].name.text(), "Asha");
    EXPECT_NEAR(timeUntil([&] { return panel.coinbox.sprite() == "Sprites/chest_3"; }), 1.4, slack);
    EXPECT_NEAR(timeUntil([&] { return plays(asha) && plays(ben); }), 1, slack);

    // The entry of 5000 has left a balance of 50000. The 5000 that Ben's device shows for Asha
    // below is her money in the game, a separate amount.
    EXPECT_EQ(getMetaData(asha.engine), 45000);
    EXPECT_EQ(ben.engine.record.CurrentIndexInroom, seat2);
    EXPECT_EQ(TestGame(ben).money(seat1), 5000);
}

TEST_F(Lobby, CoinsThatTheServerHasNotAcknowledgedStayOnTopOfItsBalance)
{
    table.run(0.1);
    // With no server behind Asha's HTTP, the credit that follows cannot be acknowledged. The
    // handler is kept so that it can be put back before the search.
    const auto server = std::exchange(asha.http.server, {});
    creditEarnedCoins(asha.engine, 10000);
    table.run(0.1);
    asha.http.server = server;
    search(asha);
    // The same meta as in the first test, although the device has 10000 more by now: the
    // unacknowledged coins change the balance shown, not this field.
    EXPECT_THAT(sent.front(), HasSubstr(R"("meta":"NTAwMDA=")"));
    EXPECT_EQ(getMetaData(asha.engine), 60000);

    table.run(CoinCredits::retrySeconds);
    // Once acknowledged, the 10000 move from pending into the server's balance. The total must
    // stay at 60000; 70000 would mean that they were counted twice.
    EXPECT_EQ(asha.instance<CoinCredits>().pendingCoins(), 0);
    EXPECT_EQ(getMetaData(asha.engine), 60000);
}

TEST_F(Lobby, ABoardPickedWhileTheCarouselGlidesIsTheOneThatIsPaidForAndPlayed)
{
    HomeView& home = homeScene(asha).home;
    table.press(home.menu.MultiPlayerOnlineMode);
    table.run(0.1);
    table.press(home.boardSeletionObj.nextButton);
    // Pressed with no table.run after the next button, so that the choice falls into the movement.
    // The expectations below are those of this card's board.
    table.press(home.boardSeletionObj.cards[0].button);
    table.run(1);
    table.press(home.Online_PlayerSelectionPanel.playButton);

    EXPECT_EQ(lobby(asha).searchPanel.boardText.text(), "Board : world");
    EXPECT_EQ(lobby(asha).searchPanel.entryText.text(), "Entry : 5000");
}

TEST_F(Lobby, APrivateRoomIsJoinedByItsCode)
{
    table.pressPlay(asha, RoomKind::Private, 2);
    table.press(lobby(asha).privateTablePanel.createButton);
    InvitationView& invitation = lobby(asha).searchPanel.invitation;
    EXPECT_FALSE(invitation.shareBtn.isUsable());
    // The button was not usable a line ago and nothing else runs in between, so any wait for the
    // room has to happen inside this press. The code is read only afterwards.
    ASSERT_TRUE(table.press(invitation.shareBtn));
    const QString code = invitation.roomCode.text();
    EXPECT_EQ(asha.settings.getString("room_private_code"), code);

    table.pressPlay(ben, RoomKind::Private, 2);
    PrivateTableView& form = lobby(ben).privateTablePanel;
    // Gives each answer 0.1 seconds to arrive, which is what makes the slower network further down
    // outlast a press.
    const auto answerTo = [&](const QString& typed) {
        form.codeField.edit(typed);
        form.joinButton.press();
        table.run(0.1);
        return form.message.text();
    };
    EXPECT_EQ(answerTo(""), "Room code cannot be empty");
    // A code that looks like a path gets the same answer as any unknown room.
    EXPECT_EQ(answerTo("../1"), "There is no room with this code.");
    const auto http = std::exchange(ben.http.server, {});
    EXPECT_EQ(answerTo(code), "Please check your internet connection");

    ben.http.server = http;
    // A latency of 1 against the 0.1 seconds that answerTo waits: the first check is still under
    // way when the second press comes.
    ben.http.latency = 1;
    answerTo(code);
    answerTo(' ' + code); // an impatient second press starts no second search
    EXPECT_TRUE(table.runUntilAllPlay());
    // Counted over the whole test, so the empty, the unknown and the offline attempt opened no
    // socket either.
    EXPECT_EQ(ben.sockets.connectionCount, 1);
}

TEST_F(Lobby, LeavingDuringTheCountdownLoadsNoGameAndStayingDoes)
{
    search(asha);
    search(ben);
    for (TestDevice* device : {&asha, &ben})
        table.press(lobby(*device).searchPanel.cancelButton);
    table.press(homeScene(asha).home.ExitPanel.yesButton);
    table.press(homeScene(ben).home.ExitPanel.noButton);
    // Longer than the countdown of about 2.5 seconds, so a game that was still going to load for
    // Asha would have done so.
    table.run(3);

    EXPECT_FALSE(plays(asha) || asha.engine.hasQuit());
    EXPECT_FALSE(lobby(asha).searchPanel.shown());
    EXPECT_EQ(requests().last(), "quitGame");
    ASSERT_TRUE(plays(ben));
    // Only the wait matters here: timeUntil itself fails the test if Ben, left alone, is not shown
    // a winner within its limit.
    timeUntil([&] { return TestGame(ben).screen().winnerPanel.shown(); });
}

TEST_F(Lobby, AServerThatIsDownIsTriedTenTimesAndThenReported)
{
    // The fixture reads this flag at each new connection, so a change affects later attempts and
    // not a wire that is already open.
    isServerUp = false;
    search(asha);
    LobbyView& view = lobby(asha);
    EXPECT_NEAR(timeUntil([&] { return view.messagePanel.shown(); }), 10, 0.5);
    // The first attempt and ten retries, spread over ten seconds: about one a second.
    EXPECT_EQ(asha.sockets.connectionCount, 11);
    EXPECT_EQ(view.messagePanel.body.text(),
              "Couldn't Connect to server due to poor connection.\nplease try again!");
    EXPECT_NEAR(timeUntil([&] { return !view.messagePanel.shown(); }), 3, slack);
    EXPECT_NEAR(timeUntil([&] { return !view.searchPanel.shown(); }), 0.8, slack);
}

TEST_F(Lobby, AFirstConnectionThatNeedsARetryDoesNotReturnToAnOldRoom)
{
    asha.settings.setString(ResourceManager::ROOMID, "last week's room");
    asha.settings.setString(ResourceManager::PLAYERID, "someone");
    isServerUp = false;
    search(asha);
    // The first attempt has already failed during search(), so it is a retry that gets through.
    isServerUp = true;
    table.run(2);

    // A return to the stored room would show up here as playerReconnect.
    EXPECT_EQ(requests(), QStringList({"playerConnect", "joinRoom"}));
    EXPECT_FALSE(asha.engine.record.isreconnect);
}

TEST_F(Lobby, AnUnansweredJoinEndsTheSearchForGood)
{
    table.pressPlay(asha, RoomKind::Match, 2);
    table.runUntil([&] { return sent.size() == 2; });
    // Set as soon as both packets are out, so that the answer to joinRoom is held back. search()
    // would have run on and might have let it in.
    asha.sockets.holdsDown = true;
    LobbyView& view = lobby(asha);
    EXPECT_NEAR(timeUntil([&] { return view.messagePanel.shown(); }), 3.5, slack);
    EXPECT_EQ(view.messagePanel.body.text(), "Couldn't Connect to server.\n please try again!!");

    // The answer stays held all this time. Neither a panel nor a second connection may come back.
    table.run(10);
    EXPECT_FALSE(view.searchPanel.shown() || view.InternetLoadingPanel.shown());
    EXPECT_EQ(asha.sockets.connectionCount, 1);
}

/// Asha has entered the code of Ben's room with another board chosen, and is being told so.
struct RefusedJoin : Lobby {
    void SetUp() override
    {
        // The last argument picks the board: 1 for Ben's room, 0 for Asha below. That difference
        // is what gets the join refused.
        table.pressPlay(ben, RoomKind::Private, 2, 1);
        table.press(lobby(ben).privateTablePanel.createButton);
        table.pressPlay(asha, RoomKind::Private, 2, 0);
        table.run(0.1);
        lobby(asha).privateTablePanel.codeField.edit(ben.settings.getString("room_private_code"));
        lobby(asha).privateTablePanel.codeField.submit();
        // Stops as the message appears, so each test begins with it still open.
        timeUntil([&] { return lobby(asha).messagePanel.shown(); });
    }
};

TEST_F(RefusedJoin, ANewSearchWorks)
{
    EXPECT_THAT(lobby(asha).messagePanel.body.text().toStdString(), HasSubstr("India"));

    // The same room and code as before, now with the matching board.
    table.pressPlay(asha, RoomKind::Private, 2, 1);
    lobby(asha).privateTablePanel.codeField.edit(ben.settings.getString("room_private_code"));
    lobby(asha).privateTablePanel.codeField.submit();
    EXPECT_TRUE(table.runUntilAllPlay());
}

TEST_F(RefusedJoin, TheEndOfItsConnectionLeavesAnOfflineGameAlone)
{
    HomeView& home = homeScene(asha).home;
    table.press(home.menu.MultiPlayerOfflineMode);
    table.press(home.PlayerSelectionPanel.playButton);
    timeUntil([&] { return plays(asha); });

    // The refused search's connection ends only now, in the middle of the offline game, which must
    // not take it for its own.
    asha.sockets.cut();
    table.run(5);
    EXPECT_FALSE(asha.instance<GameView>().reconnectionPanel.shown());
}

TEST_F(Lobby, TheServersRefusalsAreToldInThePlayersLanguage)
{
    asha.settings.setInt(ResourceManager::SELECTED_LANGUAGE, LanguageManager::RUSSIAN);
    asha.engine.record.lanTagValue = LanguageManager::RUSSIAN;
    table.pressPlay(ben, RoomKind::Private, 2, 1);
    table.press(lobby(ben).privateTablePanel.createButton);
    table.pressPlay(asha, RoomKind::Private, 2, 0);
    table.run(0.1);
    // The wrong code below is a copy with its first character changed: 1 becomes 2, and anything
    // else becomes 1. It therefore always differs from the real one.
    QString code = ben.settings.getString("room_private_code");
    PrivateTableView& panel = lobby(asha).privateTablePanel;

    // The room check over HTTP, then the join over the socket, each with the server's reason.
    panel.codeField.edit(QString(code).replace(0, 1, code[0] == '1' ? "2" : "1"));
    panel.codeField.submit();
    // The result is not checked here, so that a failure is reported by the next line together with
    // the text that was shown.
    table.runUntil([&] { return panel.message.text() == "Комнаты с таким кодом нет."; });
    EXPECT_EQ(panel.message.text(), "Комнаты с таким кодом нет.");
    panel.codeField.edit(code);
    panel.codeField.submit();
    timeUntil([&] { return lobby(asha).messagePanel.shown(); });
    EXPECT_EQ(lobby(asha).messagePanel.body.text(),
              "В этой комнате играют на карте «Индия». Выберите эту карту и войдите снова.");
}

TEST(RefusalTexts, AKnownReasonIsSaidInTheLanguageAndAnyOtherAsTheServerSentIt)
{
    TestDevice device;
    device.engine.record.lanTagValue = LanguageManager::ARABIC;
    const Controller& texts = device.instance<SocketIO_VendaroBoard>();
    // A translation needs a known reason code and, where the text has a gap, its detail. If either
    // is missing, the server's own sentence is shown.
    struct Case {
        protocol::Failure refusal;
        QString shown;
    };
    for (const auto& [refusal, shown] : {
             Case{{"It is not your turn.", true, "notYourTurn"}, "ليس دورك."},
             Case{{"This room is for 4 players.", true, "roomSeats", "4"},
                  "عدد اللاعبين في هذه الغرفة: 4."},
             // A reason of a newer server, none from an older one, and a detail that is missing.
             Case{{"Come back at noon.", true, "closedForLunch"}, "Come back at noon."},
             Case{{"It is not your turn.", true}, "It is not your turn."},
             Case{{"This room is for 4 players.", true, "roomSeats"},
                  "This room is for 4 players."},
         })
        EXPECT_EQ(texts.refusalText(refusal), shown) << refusal.reason;
}

TEST_F(Lobby, AStartWithMembersMissingClosesTheConnectionAndLoadsNothing)
{
    search(asha, 4);
    // Asha is alone at a table for four, so the start names more players than her device has seen.
    forge(protocol::StartBoard{.livePlayerCount = 4, .turnTime = 20500});
    table.run(5);

    ASSERT_FALSE(plays(asha));
    EXPECT_TRUE(lobby(asha).searchPanel.shown());
    // Milliseconds become whole seconds: 20500 gives 20, and the half is dropped.
    EXPECT_EQ(asha.engine.record.waitTime, 20);
    EXPECT_EQ(requests(), QStringList({"playerConnect", "joinRoom"}));
}

TEST_F(Lobby, ASearchOutlastsAPauseALostNetworkAndADrop)
{
    search(asha);
    SearchOverlayView& overlay = lobby(asha).InternetLoadingPanel;
    // Each round must end in exactly these two requests. Because requests() empties the record, a
    // repeated return in one round would fail the next.
    const auto expectReturn = [&] {
        table.run(2.5);
        EXPECT_FALSE(overlay.shown());
        EXPECT_EQ(requests(), QStringList({"appInForeground", "playerReconnect"}));
    };
    // Drops the two requests of the search itself, which would otherwise be counted in the first
    // round.
    requests();

    asha.engine.setPaused(true);
    table.run(3);
    EXPECT_FALSE(overlay.shown());
    asha.engine.setPaused(false);
    EXPECT_TRUE(overlay.shown() && !overlay.strip.shown());
    expectReturn();

    asha.device.reachable = false;
    table.run(3);
    EXPECT_TRUE(overlay.strip.isVisible());
    EXPECT_EQ(overlay.strip.text(), "No Internet Connection!!");
    asha.device.reachable = true;
    expectReturn();

    asha.sockets.cut();
    table.step();
    EXPECT_TRUE(overlay.strip.isVisible());
    expectReturn();

    // Asha's seat must have survived all three interruptions, or Ben would find nobody to play
    // with.
    search(ben);
    EXPECT_TRUE(table.runUntilAllPlay());
}

TEST_F(Lobby, AGameThatBeganDuringAPauseIsEnteredWithoutACountdown)
{
    search(asha);
    asha.engine.setPaused(true);
    search(ben);
    // Outlasts the countdown, so the game is running on the server before Asha comes back.
    table.run(5);
    asha.engine.setPaused(false);

    EXPECT_LT(timeUntil([&] { return plays(asha); }), 0.5);
    const TestGame game(asha);
    EXPECT_EQ(game.view().seats[seat2].name.text(), "Ben");
    EXPECT_TRUE(game.screen().reconnectionPanel.shown());
    // The reconnection panel is only a passage: Asha, who is on turn, must get her die within five
    // seconds.
    timeUntil([&] { return game.view().seats[seat1].die.diceBtn.isUsable(); }, 5);
}

} // namespace
} // namespace vendaro::test

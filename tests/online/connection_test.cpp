/*
 * Breaks the connection of a running match in different ways and checks that both devices end up
 * agreeing with the server. Most tests make moves through the views, then cut, hold back or forge
 * Asha's packets, and let the table run until her device has recovered or given up. Ben's device
 * stays connected and supplies the moves she misses. The shared checks compare each device with
 * the server's own game state, and the log of Asha's requests shows how she rejoined.
 */
#include "game_screen/done_step.h"
#include "home/wallet.h"
#include "online/online_game_playe_script.h"
#include "online_fixture.h"
#include "transactions/trading.h"

namespace vendaro::test {
namespace {

/// A match between Asha and Ben that has just begun.
struct Connection : OnlineFixture {
    // Calling requests() empties the log of what Asha's device has sent, so a test sees only what
    // follows the start of the match.
    Connection()
    {
        startMatch();
        requests();
    }

    /// The device on turn rolls `value`, buys the city and presses Done.
    void buyAndFinish(TestDevice& device, int value)
    {
        TestGame game(device);
        game.loadDie(value);
        ASSERT_TRUE(table.press(game.view().seats[game.onTurn()].die.diceBtn));
        ASSERT_TRUE(table.press(game.screen().buyPanel.buyButton));
        ASSERT_TRUE(table.press(game.screen().doneButton));
    }

    // Both devices are measured against the server's state, so two devices that share the same
    // mistake still fail. The server must still hold Ben's game when this is called.
    void expectInStep()
    {
        const server::GameState& truth = *table.gameOf(ben);
        for (const TestGame& game : {ashas, bens}) {
            EXPECT_FALSE(game.screen().reconnectionPanel.shown());
            EXPECT_EQ(game.ledger().scoreArr, truth.ledger.scoreArr);
            EXPECT_EQ(game.ledger().ownerPropertyArray, truth.ledger.ownerPropertyArray);
            EXPECT_EQ(game.onTurn(), truth.holder);
        }
    }

    // This and the next two look at Asha's device, the one whose connection the tests disturb.
    bool isCovered() const { return ashas.screen().reconnectionPanel.shown(); }
    Label& strip() const { return ashas.screen().reconnectionPanel.strip; }
    Label& error() const { return ashas.screen().messagePanel.body; }

    TestGame ashas{asha};
    TestGame bens{ben};
};

TEST_F(Connection, MovesReachTheOtherDeviceAndTheWinnerGetsTheFees)
{
    buyAndFinish(asha, 1);
    EXPECT_EQ(bens.board()[1].owner, seat1);
    table.run(1);
    EXPECT_THAT(sent, testing::ElementsAre(R"(["rollDice",{"diceValue":1}])",
                                           R"(["buyCity",{"cityIndex":1}])", R"(["passTurn"])"));
    expectInStep();

    table.press(bens.screen().backButton);
    table.press(bens.screen().ExitPanel.yesButton);
    ASSERT_TRUE(table.press(ashas.screen().winnerPanel.backButton));
    table.run(1);
    // Both fees make 10000, which goes to Asha on top of the 45000 she had left, while Ben stays
    // at 45000.
    EXPECT_EQ(getMetaData(asha.engine), 55000);
    EXPECT_EQ(getMetaData(ben.engine), 45000);
}

TEST_F(Connection, NothingElseCanBeDoneWhileAnOfferIsOpen)
{
    buyAndFinish(asha, 1);
    bens.loadDie(2);
    table.press(bens.view().seats[seat2].die.diceBtn);
    table.press(bens.screen().buyPanel.buyButton);
    Button& trade = bens.panels().actionBar.trade.button;
    table.press(trade);
    table.press(bens.view().squares[1].button);
    table.press(bens.panels().tradeCityPanel.offerButton);

    // The pending call would bring the Done button back while the offer is open. The wait of 10
    // seconds gives it time to show, and Done may return only after the answer.
    ben.instance<DoneStep>().setDoneButtonOriginal(1); // as an earlier deal may have left pending
    Button& done = bens.screen().doneButton;
    EXPECT_FALSE(table.runUntil([&] { return done.isUsable() || trade.isUsable(); }, 10));
    ASSERT_TRUE(table.press(ashas.panels().AcceptOrDenyTradePanel.acceptButton));
    ASSERT_TRUE(table.press(done));
    EXPECT_EQ(bens.board()[1].owner, seat2);
    table.run(1);
    expectInStep();
}

TEST_F(Connection, AnAcceptanceThatCrossesTheServersDenialIsTakenBack)
{
    const auto buy = [&](TestGame& game, Seat seat, int value) {
        game.loadDie(value);
        ASSERT_TRUE(table.press(game.view().seats[seat].die.diceBtn));
        ASSERT_TRUE(table.press(game.screen().buyPanel.buyButton));
    };
    buy(ashas, seat1, 1);
    ASSERT_TRUE(table.press(ashas.screen().doneButton));
    buy(bens, seat2, 2);
    ASSERT_TRUE(table.press(bens.screen().doneButton));
    buy(ashas, seat1, 3);
    ASSERT_TRUE(table.press(ashas.screen().doneButton));
    // Asha's two rolls add up: square 1, then 1 + 3 = 4.
    ASSERT_EQ(ashas.ledger().ownerPropertyArray[seat1], (std::vector<Square>{1, 4}));
    // Ben does not press Done this time, because he has to stay on turn to make his offer.
    buy(bens, seat2, 5);
    const auto offer = [&] {
        ASSERT_TRUE(table.press(bens.panels().actionBar.trade.button));
        ASSERT_TRUE(table.press(bens.view().squares[1].button));
        ASSERT_TRUE(table.press(bens.panels().tradeCityPanel.offerButton));
    };
    offer();
    OfferView& panel = ashas.panels().AcceptOrDenyTradePanel;
    ASSERT_TRUE(table.runUntil([&] { return panel.shown(); }));

    // Asha's network stalls while the server gives up waiting, so she accepts an offer that has
    // already been denied to everyone, and the server refuses her answer.
    asha.sockets.holdsDown = true;
    ASSERT_TRUE(table.runUntil([&] { return !ben.instance<Trading>().isAwaitingAnswer(); }, 30));
    ASSERT_TRUE(table.press(panel.acceptButton));
    asha.sockets.holdsDown = false;
    table.run(1);
    // Once the held packets arrive, the city must be back with Asha although her device had
    // accepted the deal.
    EXPECT_EQ(ashas.board()[1].owner, seat1);
    expectInStep();
    EXPECT_EQ(error().text(), "That offer is not open.");

    // Ben's next offer for the city reaches her, and her answer counts.
    offer();
    ASSERT_TRUE(table.press(panel.acceptButton));
    table.run(1);
    EXPECT_EQ(bens.board()[1].owner, seat2);
    expectInStep();
}

TEST_F(Connection, AQuickDenialIsNotOverwrittenByTheWaitingLine)
{
    buyAndFinish(asha, 1);
    bens.loadDie(2);
    table.press(bens.view().seats[seat2].die.diceBtn);
    table.press(bens.screen().buyPanel.buyButton);
    table.press(bens.panels().actionBar.trade.button);
    table.press(bens.view().squares[1].button);
    table.press(bens.panels().tradeCityPanel.offerButton);
    ASSERT_TRUE(table.press(ashas.panels().AcceptOrDenyTradePanel.denyButton));
    // The pause gives a waiting line set off by the offer time to appear, and the denial must
    // still be the text shown.
    table.run(2.5);
    EXPECT_TRUE(bens.view().bankMsgPopUp.onlineBankerMessage.text().contains("has denied"));
}

TEST_F(Connection, ADropIsMendedByItselfAndTheSnapshotBringsWhatWasMissed)
{
    buyAndFinish(asha, 1);
    table.run(1);
    requests();
    // The server goes down before the cut, or the first attempt to reconnect would succeed at
    // once.
    isServerUp = false;
    asha.sockets.cut();
    table.run(3);
    EXPECT_TRUE(strip().isVisible());
    EXPECT_EQ(strip().text(), "No Internet Connection!!");

    // Ben's connection was made earlier and keeps working, so his purchase is exactly what Asha
    // misses.
    bens.loadDie(2);
    table.press(bens.view().seats[seat2].die.diceBtn);
    table.press(bens.screen().buyPanel.buyButton);
    table.run(1);
    isServerUp = true;
    timeUntil([&] { return strip().text() == "Back Online"; });
    // Being online again is not enough: the cover stays and square 2 has no owner on her board
    // until the snapshot has been taken over.
    EXPECT_TRUE(isCovered());
    EXPECT_FALSE(ashas.board()[2].owner);

    table.press(bens.screen().doneButton);
    table.run(1);
    // No appInBackground comes first here, because the game was never paused.
    EXPECT_EQ(requests(), QStringList({"appInForeground", "playerReconnect"}));
    expectInStep();
}

TEST_F(Connection, ASecondDropBeforeTheRejoinIsCompleteIsMendedToo)
{
    asha.sockets.cut();
    // The log was emptied at the start, so its first entry means that the rejoin has begun, and
    // the second cut falls in the middle of it.
    table.runUntil([&] { return !sent.empty(); });
    asha.sockets.cut();
    timeUntil([&] { return !isCovered(); });
    expectInStep();
}

TEST_F(Connection, ARejoinWhoseSnapshotIsRefusedStillUncoversTheGame)
{
    // The answer to the rejoin gives START an owner, which no position can have.
    asha.sockets.onQueued = [this](std::string_view packet) {
        // Only an answer, which starts with 3, that follows a playerReconnect request is changed.
        // All other packets pass untouched.
        if (!packet.starts_with('3') || !sent.back().starts_with(R"(["playerReconnect")"))
            return;
        std::string& answer = ashasWire->down.back();
        // The snapshot is JSON inside a JSON string, so its quotes are escaped and the pattern
        // needs the backslash. Only the first match is replaced, which is the owner of START.
        constexpr std::string_view unowned = R"(owner\":-1)", owned = R"(owner\":1)";
        if (const auto at = answer.find(unowned); at != std::string::npos)
            answer.replace(at, unowned.size(), owned);
    };
    asha.sockets.cut();
    ASSERT_TRUE(table.runUntil([&] { return isCovered(); }, 10));
    timeUntil([&] { return !isCovered(); }, 30);
    // A refused snapshot must still end the rejoin: the flag is cleared, and Asha can roll again.
    EXPECT_FALSE(asha.engine.record.isreconnect);
    EXPECT_TRUE(
        table.runUntil([&] { return ashas.view().seats[seat1].die.diceBtn.isUsable(); }, 10));
}

TEST_F(Connection, APauseAndALostNetworkEachReconnectOnce)
{
    const QStringList cycle{"appInBackground", "appInForeground", "playerReconnect"};
    asha.engine.setPaused(true);
    table.run(3);
    EXPECT_FALSE(isCovered() || ashas.view().seats[seat1].turnTimer.shown());
    asha.engine.setPaused(false);
    // After a pause the cover comes up at once but without the strip, which is shown only when the
    // network itself is lost.
    EXPECT_TRUE(isCovered() && !strip().shown());
    timeUntil([&] { return !isCovered(); });
    EXPECT_EQ(requests(), cycle);
    EXPECT_TRUE(ashas.view().seats[seat1].die.diceBtn.isUsable());

    asha.device.reachable = false;
    table.run(3.5);
    EXPECT_TRUE(strip().isVisible());
    asha.device.reachable = true;
    timeUntil([&] { return !isCovered(); });
    // A lost network leaves the same three requests as a pause, each of them once.
    EXPECT_EQ(requests(), cycle);
    expectInStep();
}

TEST_F(Connection, APlayerIsToldWhenReconnectingIsGivenUp)
{
    isServerUp = false;
    asha.sockets.cut();
    timeUntil([&] { return error().isVisible(); }, 200);
    // The first 1 is the connection the match began on. The other 16 are attempts that fail while
    // the server is down.
    EXPECT_EQ(asha.sockets.connectionCount, 1 + 1 + 15);
    EXPECT_EQ(error().text(),
              "Couldn't Connect to server due to poor connection.\nplease try again!");
    EXPECT_NEAR(timeUntil([&] { return !plays(asha); }), 3.8, 0.1);
}

TEST_F(Connection, APlayerWhoseSeatIsGoneIsToldAndTakenHome)
{
    asha.engine.setPaused(true);
    // Asha's device hears nothing of Ben's leaving while it is paused, so it learns that the match
    // is over only when it comes back.
    asha.sockets.holdsDown = true;
    table.press(bens.screen().backButton);
    table.press(bens.screen().ExitPanel.yesButton);
    table.run(1);
    asha.engine.setPaused(false);
    asha.sockets.holdsDown = false;

    timeUntil([&] { return error().isVisible(); });
    EXPECT_FALSE(isCovered());
    EXPECT_EQ(error().text(), "The game is over, or you are no longer in it.");
    timeUntil([&] { return !plays(asha); }, 4);
}

TEST_F(Connection, ASilentPlayerIsKickedOut)
{
    timeUntil([&] { return error().isVisible(); }, 400);
    EXPECT_EQ(error().text(), "You have skipped 3turns.\nYou are disconnected.");
    // A turn that runs out is passed with true, unlike the plain passTurn that the Done button
    // sends.
    EXPECT_EQ(sent.front(), R"(["passTurn",true])");
    timeUntil([&] { return !plays(asha); }, 4);
    EXPECT_TRUE(bens.screen().winnerPanel.shown());
}

TEST_F(Connection, EventsThatFailTheirChecksChangeNothing)
{
    using namespace protocol;
    // Each forged packet reaches Asha's device as if the server had sent it. Among them are a die
    // of 7, a winner of -1, sync data that breaks off after its first brace, an empty packet and
    // an answer to a request 99 that nobody made.
    const Ledger before = ashas.ledger();
    forge(LandOnRentableProperty{.currentTurnIndex = 0, .ownerPlayerIndex = 2, .rentAmount = 50});
    forge(MoveTokenPosition{.diceValue = 7, .currentTurnIndex = 1});
    forge(BoughtCity{.currentTurnIndex = 1, .cityIndex = 26});
    forge(PlayerWon{.winnerIndex = -1});
    forge(R"(2["nextTurn",{"nextPlayerId":"x","nextTurnIndex":1,"syncData":"{"}])");
    forge("2[]");
    forge("399[null]");
    forge("nonsense");
    table.run(3);

    EXPECT_EQ(ashas.ledger().scoreArr, before.scoreArr);
    EXPECT_FALSE(ashas.screen().winnerPanel.shown());
    // A normal move afterwards shows that the bad packets have not stopped the connection from
    // working.
    buyAndFinish(asha, 1);
    table.run(1);
    expectInStep();
}

TEST_F(Connection, ABankruptPassesTheTurnOnlyIfNoWinnerIsDecided)
{
    // Asha's requests stay on the wire and never reach the server, so the test can write the
    // answers itself.
    asha.sockets.holdsUp = true;
    for (const bool isWinnerDecided : {true, false}) {
        OnlineGamePlayeScript(asha.engine).declaredBankrupt();
        // The answer must carry the id of the request just queued: for an id of 5 the packet
        // starts with 35. If a winner is decided, the bankrupt request stays last on the wire,
        // otherwise passTurn follows it.
        const int id = *protocol::socket_io::decode(ashasWire->up.back())->id;
        forge('3' + std::to_string(id) + encodeAnswer(protocol::BankruptAnswer{isWinnerDecided}));
        EXPECT_EQ(ashasWire->up.back() == R"(2["passTurn"])", !isWinnerDecided);
    }

    asha.sockets.cut();
    table.run(3);
    EXPECT_FALSE(isCovered());
    // The count is still 1, so a bankrupt player's device makes no attempt to reconnect after the
    // cut.
    EXPECT_EQ(asha.sockets.connectionCount, 1);
}

using Countdown = OnlineFixture;

TEST_F(Countdown, ADropInItsLastMomentIsMendedOnTheGameScreen)
{
    search(asha);
    search(ben);
    // The fee leaves the wallet before the game screen opens, so this stops within the countdown.
    table.runUntil([&] { return getMetaData(asha.engine) < 50000; });
    asha.sockets.cut();
    // The loss is reported by hand at once, so the device knows of it before the scene changes.
    ashasWire->handlers.lost("cut before the scene changes");
    table.runUntilAllPlay();

    const TestGame game(asha);
    EXPECT_TRUE(game.screen().reconnectionPanel.shown());
    timeUntil([&] { return game.view().seats[seat1].die.diceBtn.isUsable(); }, 5);
}

} // namespace
} // namespace vendaro::test

#include "online_fixture.h"

#include "game_screen/game_view.h"

namespace vendaro::test {
namespace {

using namespace protocol;

const QString timeUp = "Time's up: your turn is over.";

/// Asha on turn in a match with Ben, and how often each of them has been told that the time of
/// their turn ran out.
struct TimeUp : OnlineFixture {
    void SetUp() override
    {
        startMatch();
        card = &ashas.screen().buyPanel;
    }

    static bool isTelling(TestDevice& device)
    {
        const MessageView& panel = TestGame(device).screen().taxPanel;
        return panel.shown() && panel.body.text() == timeUp;
    }

    /// Lets time pass until `condition` holds, counting each message as it appears.
    void watchUntil(const std::function<bool()>& condition)
    {
        ASSERT_TRUE(table.runUntil([&] {
            for (std::size_t i = 0; i < devices.size(); ++i) {
                const bool now = isTelling(*devices[i]);
                told[i] += now && !wasTelling[i];
                wasTelling[i] = now;
            }
            return condition();
        }));
    }

    bool mayRoll(TestDevice& device, Seat seat)
    {
        return TestGame(device).view().seats[seat].die.diceBtn.isUsable();
    }

    std::array<TestDevice*, 2> devices = {&asha, &ben};
    std::array<int, 2> told = {};
    std::array<bool, 2> wasTelling = {};
    TestGame ashas{asha};
    BuyCardView* card = nullptr;
};

TEST_F(TimeUp, TheHolderOfATurnThatRunsOutIsToldWhenItsCardGoesAndNobodyElseIs)
{
    ashas.roll(4);
    watchUntil([&] { return card->shown(); });
    watchUntil([&] { return !card->shown(); });
    EXPECT_TRUE(isTelling(asha));

    // The device passes the empty turn, and Ben's turn runs out in its turn.
    watchUntil([&] { return mayRoll(ben, seat2); });
    EXPECT_EQ(told, (std::array{1, 0}));
    watchUntil([&] { return mayRoll(asha, seat1); });
    EXPECT_EQ(told, (std::array{1, 1}));
}

TEST_F(TimeUp, ATurnThatTheServerPassesWhileACardIsOpenEndsWithTheMessage)
{
    // Its timer has warned but not yet cleared the screen.
    ashas.roll(4);
    table.runUntil([&] { return ashas.view().seats[seat1].turnTimer.fill() < 0.2; });
    ASSERT_TRUE(card->shown());
    forge(NextTurn{.nextPlayerId = "other", .nextTurnIndex = 1});
    EXPECT_FALSE(card->shown());
    EXPECT_TRUE(isTelling(asha));
    table.run(3);
    EXPECT_FALSE(isTelling(asha)); // as long as any message of the rules
}

TEST_F(TimeUp, TheResultOfAnAuctionThatEndsAsTheTimeRunsOutIsShownBeforeTheMessage)
{
    ashas.roll(4);
    table.runUntil([&] { return ashas.view().seats[seat1].turnTimer.fill() < 0.102; });
    asha.sockets.holdsUp = true; // the server hears nothing, and forged events take its place
    ASSERT_TRUE(table.press(card->auctionButton));
    forge(StartAuction{4, 0});
    forge(ReceiveBid{"fold", 10, 4, true, 1, 0});

    bool hasResultShown = false;
    watchUntil([&] {
        hasResultShown |= card->shown() && card->buyer.shown() && !isTelling(asha);
        return told[0] > 0;
    });
    EXPECT_TRUE(hasResultShown);
    EXPECT_EQ(ashas.view().seats[seat1].turnTimer.fill(), 0); // when the device passes the turn

    // The server's next turn follows at once, and leaves the message to its end.
    forge(NextTurn{.nextPlayerId = "other", .nextTurnIndex = 1});
    EXPECT_TRUE(isTelling(asha));
    EXPECT_TRUE(table.runUntil([&] { return !isTelling(asha); }, 2.2));
}

TEST_F(TimeUp, APlayerWhoEndsTheirTurnIsNotTold)
{
    ashas.roll(4);
    ASSERT_TRUE(table.press(card->passButton));
    ASSERT_TRUE(table.press(ashas.screen().doneButton));
    watchUntil([&] { return mayRoll(ben, seat2); });
    const double later = table.time() + 5;
    watchUntil([&] { return table.time() >= later; });
    EXPECT_EQ(told[0], 0);
}

} // namespace
} // namespace vendaro::test

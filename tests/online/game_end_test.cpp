#include "online_fixture.h"

namespace vendaro::test {
namespace {

/// A match of four, with Asha on turn.
struct FourSeats : OnlineFixture {
    void SetUp() override
    {
        for (TestDevice* device : {&asha, &ben, &carla, &dev})
            search(*device, 4);
        ASSERT_TRUE(table.runUntilAllPlay());
    }

    /// The server takes Asha out while the others play on.
    void expectBankruptPanelThenHome(double panelTime)
    {
        table.runUntil([&] { return !plays(asha) || ashas.screen().bankruptPanel.shown(); },
                       10 * 60);
        ASSERT_TRUE(plays(asha) && ashas.screen().bankruptPanel.shown());
        EXPECT_NEAR(timeUntil([&] { return !plays(asha); }), panelTime, 0.1);
        EXPECT_TRUE(plays(ben));
        EXPECT_FALSE(TestGame(ben).screen().winnerPanel.shown());
    }

    TestDevice& carla = table.addDevice("Carla", 3);
    TestDevice& dev = table.addDevice("Dev", 4);
    TestGame ashas{asha};
};

TEST_F(FourSeats, ASeatThatTheServerBankruptsSeesTheBankruptPanelAndGoesHome)
{
    // Only the server knows of the debt, so Asha's device passes an empty turn at the end.
    const_cast<server::GameState*>(table.gameOf(asha))->ledger.scoreArr[seat1] = -10;
    expectBankruptPanelThenHome(5.5);
}

TEST_F(FourSeats, ASeatThatTheServerKicksOutSeesTheBankruptPanelAndGoesHome)
{
    expectBankruptPanelThenHome(3.8);
    EXPECT_EQ(sent.back(), R"(["quitGame"])");
}

} // namespace
} // namespace vendaro::test

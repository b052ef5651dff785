#pragma once

#include "protocol/events.h"
#include "protocol/socket_io.h"
#include "support/online_table.h"
#include "support/test_game.h"
#include "support/test_home.h"

#include <gmock/gmock.h>

namespace vendaro::test {

/// Asha and Ben on their home screens, and a server that listens.
struct OnlineFixture : testing::Test {
    OnlineFixture()
    {
        asha.sockets.onSent = [this](std::string_view packet) {
            sent.emplace_back(protocol::socket_io::decode(packet)->body);
        };
        asha.sockets.server = [this, real = asha.sockets.server](Wire& wire) {
            ashasWire = &wire;
            return isServerUp ? real(wire) : nullptr;
        };
    }

    static LobbyView& lobby(TestDevice& device) { return homeScene(device).lobby; }
    static bool plays(const TestDevice& d) { return d.engine.isActiveScene(SceneId::GameScene); }

    void search(TestDevice& device, int seatCount = 2)
    {
        ASSERT_TRUE(table.pressPlay(device, RoomKind::Match, seatCount));
        table.run(0.1);
    }

    /// Asha sits on the first seat, and is on turn.
    void startMatch()
    {
        search(asha);
        search(ben);
        ASSERT_TRUE(table.runUntilAllPlay());
    }

    /// Seconds until `condition` holds.
    double timeUntil(const std::function<bool()>& condition, double limit = 120)
    {
        const double start = table.time();
        EXPECT_TRUE(table.runUntil(condition, limit));
        return table.time() - start;
    }

    /// Has Asha's connection deliver a packet that the server never sent.
    void forge(std::string_view packet)
    {
        ashasWire->sendToDevice(packet);
        table.step();
    }

    void forge(const protocol::Event& event) { forge('2' + encodeEvent(event)); }

    /// The names of the requests that Asha has sent since this was last asked.
    QStringList requests()
    {
        QStringList names;
        for (const std::string& body : std::exchange(sent, {}))
            names << QString::fromStdString(body).section('"', 1, 1);
        return names;
    }

    OnlineTable table;
    TestDevice& asha = table.addDevice("Asha", 1);
    TestDevice& ben = table.addDevice("Ben", 2);
    std::vector<std::string> sent;
    Wire* ashasWire = nullptr;
    bool isServerUp = true;
};

} // namespace vendaro::test

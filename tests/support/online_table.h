#pragma once

#include "engine/widgets.h"
#include "server/game_server.h"
#include "support/test_device.h"

#include <list>

namespace vendaro::test {

enum class RoomKind { Match, Private };

/// Answers a device's HTTP request as the real server does.
HttpResponse serveHttp(server::GameServer& server, const HttpRequest& request);

/// The real game server and any number of whole devices, in one process and on one manual clock.
class OnlineTable {
public:
    explicit OnlineTable(server::Settings settings = {.seed = 1}, double frame = 1.0 / 60);
    ~OnlineTable();

    /// Adds the device of a guest with 50,000 coins, on its home screen.
    TestDevice& addDevice(const QString& name, std::uint64_t seed);

    /// Does the same with a device that outlives the table.
    void adopt(TestDevice& device, const QString& name);

    /// Lets one frame pass on the server and on every device.
    void step();
    void run(double seconds);

    /// Lets time pass until `condition` holds. Tells whether that happened within `limit` seconds.
    bool runUntil(const std::function<bool()>& condition, double limit = 120);

    /// Lets time pass until the button can be pressed, and presses it.
    bool press(Button& button);

    /// Goes from the home screen's menu to Play, which opens a search or the private table.
    bool pressPlay(TestDevice& device, RoomKind kind, int seatCount, int boardIndex = 0);

    /// Takes two devices from their menus into a private game, with `host` on the first seat.
    bool startPrivateGame(TestDevice& host, TestDevice& guest);

    /// Lets time pass until every device shows the game screen.
    bool runUntilAllPlay();

    /// The server's game in the room that the device last joined, if there is one.
    const server::GameState* gameOf(const TestDevice& device) const;

    double time() const { return time_; }
    server::GameServer& server() { return server_; }

private:
    double frame_;
    double time_ = 0;
    server::GameServer server_;
    std::list<TestDevice> owned_;
    std::vector<TestDevice*> devices_;
};

} // namespace vendaro::test

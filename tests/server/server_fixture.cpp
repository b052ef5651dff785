/*
 * Runs a real game server inside the test process, on a clock that stands still until a test
 * waits. A device encodes a request as a packet and hands it to its session. Whatever the server
 * sends comes back through send(), which keeps an acknowledgement as the answer and adds an event
 * to a list. The scene helpers treat a device's index as its seat and read the room of the first
 * device, so a game must be started before they are used.
 */
#include "server_fixture.h"

#include "protocol/text.h"
#include "rules/transfers.h"

#include <cstdlib>
#include <stdexcept>

namespace vendaro::server::test {

ScratchFolder::ScratchFolder()
{
    std::string pattern = testing::TempDir() + "vendaro-XXXXXX";
    // mkdtemp replaces the X's in place, so the string must be writable, and afterwards it holds
    // the real path.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder like " + pattern);
    path_ = pattern;
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    // With an error code a failed removal is dropped; an exception leaving a destructor would end
    // the program.
    std::filesystem::remove_all(path_, ignored);
}

void Device::reconnect()
{
    // Link is a private base, so the conversion has to happen here, where it is accessible, and
    // not inside emplace.
    Link& link = *this;
    session_.emplace(server_, link, client_);
}

std::string Device::exchange(const Request& request)
{
    session_->receive(socket_io::encode({socket_io::Type::Event, 0, encodeRequest(request)}));
    // Empties answer_, so that a request without an acknowledgement yields empty text and not the
    // previous answer.
    return std::exchange(answer_, {});
}

void Device::does(const Request& request)
{
    const std::string answer = exchange(request);
    EXPECT_TRUE(decodeAnswer<Accepted>(answer)) << encodeRequest(request) << answer;
}

Result<ForegroundAnswer> Device::rejoin()
{
    reconnect();
    return ask(AppInForeground{roomId, playerId});
}

Names Device::heard()
{
    Names names;
    for (; reported_ < events_.size(); ++reported_)
        names.push_back(std::visit([](const auto& e) { return e.event; }, events_[reported_]));
    return names;
}

void Device::send(std::string_view text)
{
    transcript += text;
    const socket_io::Packet packet = *socket_io::decode(text);
    if (packet.type == socket_io::Type::Ack) {
        answer_ = packet.body;
    } else if (packet.type == socket_io::Type::Event) {
        const auto event = decodeEvent(packet.body);
        ASSERT_TRUE(event) << text;
        events_.push_back(*event);
    }
}

void ServerTest::wait(Duration duration)
{
    for (const Time end = now + duration; now < end;) {
        // The server gets to act at least every 50 ms, and the last step is cut short: 120 ms pass
        // as 50, 50 and 20.
        now = std::min(end, now + 50ms);
        server.advance();
    }
}

Device& ServerTest::connect(const std::string& name, int coins, const std::string& client)
{
    // Growing a deque at its end leaves its elements in place, which matters because a session
    // refers to its device.
    Device& device = devices.emplace_back(server, client);
    device.playerId = device
                          .ask(PlayerConnect{name, "usr1", false, "device-of-" + name, "linux",
                                             "India", "social-of-" + name, encodeMeta(coins)})
                          ->_id;
    return device;
}

Result<RoomObject> ServerTest::join(Device& device, int size, bool isPrivate,
                                    std::optional<std::string> code, const char* board)
{
    auto room = device.ask(JoinRoom{size, isPrivate, std::move(code), board});
    if (room)
        device.roomId = room->_id;
    return room;
}

void ServerTest::start(int seats, bool isPrivate)
{
    std::optional<std::string> code;
    // The first device joins without a code, and each later one uses the code from the join before
    // it.
    for (int seat = 0; seat < seats; ++seat)
        code = join(connect("P" + std::to_string(seat)), seats, isPrivate, code)->privateRoomCode;
    wait(3500ms);
    forgetEvents();
}

void ServerTest::playTurn(int die, const std::vector<Request>& then)
{
    Device& device = devices[holder()];
    device.does(RollDice{die});
    wait(6s);
    for (const Request& request : then)
        device.does(request);
    wait(3s);
    device.does(PassTurn{});
}

void ServerTest::expectRefused(Device& device, const Request& request)
{
    SCOPED_TRACE(encodeRequest(request));
    forgetEvents();
    // This must be a copy, because state() refers to the live game.
    const GameState before = state();
    const auto answer = decodeAnswer<Accepted>(device.exchange(request));
    ASSERT_FALSE(answer);
    EXPECT_NE(answer.failure().message, "");
    EXPECT_NE(answer.failure().reason, ""); // so that the device can say it in its language
    EXPECT_TRUE(state() == before);
    for (Device& other : devices)
        EXPECT_EQ(other.heard(), Names{});
}

void ServerTest::forgetEvents()
{
    for (Device& device : devices)
        device.heard();
}

int ServerTest::coinsOf(const Device& device)
{
    return server.profiles().findBySecret(device.playerId)->coins;
}

void ServerTest::give(int seat, Square square)
{
    rules::acquire(rig().board, rig().ledger, Seat::fromIndex(seat), square);
}

} // namespace vendaro::server::test

/*
 * Drives a gateway with fake sockets and in-memory HTTP requests, and checks polling, the upgrade
 * to a websocket, time limits and the voice lines of private rooms. A handshake stores the session
 * id that later addresses carry; while it is empty, an address opens a new session. What the
 * gateway sends collects in the fake socket until a test takes it out.
 */
#include "server_fixture.h"

#include "protocol/voice.h"
#include "server/transport/gateway.h"

namespace vendaro::server::test {
namespace {

using Frames = std::vector<std::string>;

// Stands in for the network side of a connection. Closing is merely noted and the handler stays,
// so a test decides when the connection is really gone by resetting the handler.
struct FakeSocket final : Socket {
    void send(std::string frame, FrameKind) override { frames.push_back(std::move(frame)); }
    std::size_t backlog() const override { return waiting; }
    void close() override { closed = true; }

    void says(std::string_view frame, FrameKind kind = FrameKind::Text)
    {
        handler->receive(frame, kind);
    }
    // Hands over the frames and empties the list, so a later call shows just what came since.
    Frames heard() { return std::exchange(frames, {}); }

    Frames frames;
    // Set by a test to pretend that this many bytes are still unsent.
    std::size_t waiting = 0;
    bool closed = false;
    std::unique_ptr<SocketHandler> handler;
};

class Transport : public ServerTest {
protected:
    using Pending = std::shared_ptr<std::optional<HttpResponse>>;

    // The answer may come long after this call, when a held poll is released, so the callback
    // shares ownership of the place it writes to. An empty optional means the request is still
    // waiting.
    Pending request(const std::string& method, const std::string& body = {})
    {
        const auto answer = std::make_shared<std::optional<HttpResponse>>();
        gateway.serve({method, address("polling"), "", body}, rate,
                      [answer](HttpResponse response) { *answer = std::move(response); });
        return answer;
    }

    void handshake()
    {
        // An old id has to go first, or the request would poll that session instead of starting a
        // new one.
        sid.clear();
        const std::string body = request("GET")->value().body;
        sid = engine_io::decodeHandshake(engine_io::decodePayload(body)->at(0).data)->sid;
    }

    std::string address(const std::string& transport) const
    {
        return "/socket.io/?EIO=3&b64=1&transport=" + transport + "&sid=" + sid;
    }

    FakeSocket& open(std::string_view target)
    {
        FakeSocket& socket = sockets.emplace_back();
        socket.handler = gateway.accept(target, socket);
        return socket;
    }

    FakeSocket& dial(const std::string& roomId, const std::string& playerId)
    {
        FakeSocket& line = open(voice::path);
        line.says(voice::encodeHello({roomId, playerId}));
        return line;
    }
    FakeSocket& dial(const Device& device) { return dial(device.roomId, device.playerId); }

    // Members are destroyed in reverse order, so the sockets and their handlers go before the
    // gateway that made them.
    Gateway gateway{server};
    RateLimit rate = requestsPerConnection;
    std::string sid;
    // A deque keeps references valid when it grows at the end. The gateway and the tests hold on
    // to sockets while more are opened.
    std::deque<FakeSocket> sockets;
};

TEST_F(Transport, NothingIsLostOrHeldUpByTheUpgrade)
{
    handshake();
    const Pending held = request("GET");
    EXPECT_FALSE(*held);
    FakeSocket& socket = open(address("websocket"));
    EXPECT_FALSE(gateway.admitsSocket(address("websocket")));
    // The probe releases the held poll with an empty packet, "1:6", so the client can stop
    // polling. The ping posted afterwards is answered on the socket, and once "5" completes the
    // upgrade, polling this session fails.
    socket.says("2probe");
    EXPECT_EQ(held->value().body, "1:6");
    EXPECT_EQ(request("GET")->value().body, "1:6") << "a poll that crossed the probe";

    request("POST", "1:2");
    socket.says("5");
    EXPECT_EQ(socket.heard(), (Frames{"3probe", "3"}));
    EXPECT_EQ(request("GET")->value().status, 400);
    EXPECT_FALSE(socket.closed);
}

TEST_F(Transport, AFailedUpgradeLeavesPollingAsItWas)
{
    handshake();
    FakeSocket& socket = open(address("websocket"));
    socket.says("2probe");
    // The socket goes away after the probe but before "5", so the session must still answer over
    // polling.
    socket.handler.reset();
    const Pending held = request("GET");
    request("POST", "1:2");
    EXPECT_EQ(held->value().body, "1:3");
}

TEST_F(Transport, SilentIdleAndUnreadConnectionsEnd)
{
    FakeSocket& silent = open(address("websocket"));
    FakeSocket& seatless = open(address("websocket"));
    // Each round checks the state after ping × 10 s. The silent connection is closed by 30 s. The
    // other one keeps pinging and is open at 120 s, but it has taken no seat and is closed by 130
    // s.
    for (int ping = 0; ping < 13; ++ping) {
        EXPECT_FALSE(seatless.closed);
        EXPECT_EQ(silent.closed, ping >= 3);
        seatless.says("2");
        wait(10s);
    }
    EXPECT_TRUE(seatless.closed);

    handshake();
    // Each post is one ping with 100,000 bytes of data; the type digit makes its length 100,001.
    // The answers repeat the data and no poll fetches them, so they pile up until the session is
    // ended.
    for (int post = 0; post < 3; ++post)
        request("POST", "100001:2" + std::string(100'000, 'x'));
    EXPECT_EQ(request("GET")->value().status, 400);
}

TEST_F(Transport, VoiceReachesOnlyTheRoomsOtherMembers)
{
    start(4, true);
    // Seats a second private room, whose members have the last two lines and must hear nothing
    // from the first.
    const auto code = join(connect("Ana"), 2, true)->privateRoomCode;
    ASSERT_TRUE(join(connect("Bo"), 2, true, code));
    for (const Device& device : devices)
        EXPECT_EQ(dial(device).heard(), Frames{"welcome"});

    devices[2].does(QuitGame{});
    sockets[3].waiting = 100'000;
    sockets[1].says("opus", FrameKind::Binary);
    EXPECT_EQ(sockets[0].heard(), Frames{voice::encodeFrame({1, "opus"})});
    // One is the speaker, two has quit, three has too much unsent data, and four and five are in
    // the other room.
    for (const int deaf : {1, 2, 3, 4, 5})
        EXPECT_EQ(sockets[deaf].heard(), Frames{}) << deaf;
    wait(5s);
    EXPECT_TRUE(sockets[2].closed);

    FakeSocket& again = dial(devices[0]);
    EXPECT_TRUE(sockets[0].closed);
    // The end of the replaced line must not take the new line of the same player with it, so the
    // packets below still have to arrive.
    sockets[0].handler.reset();
    for (int packet = 0; packet < 500; ++packet)
        sockets[1].says("opus", FrameKind::Binary);
    // The clock stands still during the 500 packets, so one second's allowance gets through, after
    // the welcome.
    EXPECT_EQ(again.heard().size(), 1U + voice::packetsPerSecond);
    sockets[1].says(std::string(voice::largestPacket + 1, 'x'), FrameKind::Binary);
    EXPECT_TRUE(sockets[1].closed);
}

TEST_F(Transport, VoiceIsRefusedOutsideARunningPrivateRoom)
{
    start(2, true);
    playTurn(1);
    // The id in a game event is the public one of the player who moved. It must not open a voice
    // line in his name.
    EXPECT_TRUE(
        dial(devices[1].roomId, devices[1].last<MoveTokenPosition>().currentPlayerId).closed);

    ASSERT_TRUE(join(connect("Waiting"), 2, true));
    EXPECT_TRUE(dial(devices.back()).closed);
    ASSERT_TRUE(join(connect("Ana"), 2));
    ASSERT_TRUE(join(connect("Bo"), 2));
    EXPECT_TRUE(dial(devices.back()).closed);

    FakeSocket& mute = open(voice::path);
    wait(5s);
    EXPECT_TRUE(mute.closed);
}

} // namespace
} // namespace vendaro::server::test

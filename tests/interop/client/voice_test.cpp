/*
 * Runs the real server as a child process and sends a tone from one room member to another through
 * it. A member first speaks the game protocol over a WebSocket to get an id and a seat in the
 * room, and only then joins the voice channel with that id. Frames go from the sender's sound port
 * through the voice service and the server to the receiver's port, which stores them for the
 * checks.
 */
#include "platform/desktop/relayed_voice.h"
#include "protocol/requests.h"
#include "protocol/text.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <complex>
#include <deque>
#include <numbers>

namespace vendaro {
namespace {

using namespace protocol;

// Whole periods let record() start every frame at phase zero without a jump in the tone, and keep
// the sum in amplitudeOfTone() exact.
constexpr double pitch = 500; // a whole number of periods in a frame
constexpr double radiansPerSample = 2 * std::numbers::pi * pitch / voiceSampleRate;
constexpr int patience = 30'000;

/// A member of a private room, with a microphone and a loudspeaker that the test holds.
struct Member {
    struct Port : SoundPort {
        explicit Port(Member& owner) : member(owner) {}

        std::optional<VoiceFrame> record() override
        {
            // The flag flips at every call, so frames and empty results alternate: with two frames
            // to say, the calls give frame, nothing, frame, nothing. A caller that reads until
            // nothing comes gets one frame a round.
            if (!std::exchange(hasFrame, !hasFrame) || member.framesToSay == 0) // one at each pump
                return std::nullopt;
            --member.framesToSay;
            VoiceFrame tone;
            for (std::size_t i = 0; i < tone.size(); ++i)
                tone[i] = static_cast<std::int16_t>(8000 * std::sin(radiansPerSample * double(i)));
            return tone;
        }

        void play(const VoiceFrame& frame) override { member.heard.push_back(frame); }

        Member& member;
        bool hasFrame = true;
    };

    Member(const QString& server, const std::string& name)
        : service("http://" + server, [this] { return std::make_unique<Port>(*this); })
    {
        QObject::connect(&game, &QWebSocket::textMessageReceived, [this](const QString& text) {
            // In Socket.IO framing 4 is a message, 3 an answer and 0 the request's id. Every
            // request uses the id 0, so only one may be open at a time.
            if (text.startsWith("430"))
                answer = text.mid(3).toStdString();
        });
        game.open(QUrl("ws://" + server + "/socket.io/?EIO=3&transport=websocket"));
        EXPECT_TRUE(QTest::qWaitFor([this] { return game.isValid(); }, patience));
        id = ask(PlayerConnect{.name = name, .deviceId = name, .meta = encodeMeta(0)})._id;
    }

    template <class Request>
    typename Request::Answer ask(const Request& request)
    {
        // The old answer is cleared first, or the wait below would end at once with it.
        answer.clear();
        game.sendTextMessage("420" + QString::fromStdString(encodeRequest(request)));
        EXPECT_TRUE(QTest::qWaitFor([this] { return !answer.empty(); }, patience));
        return *decodeAnswer<typename Request::Answer>(answer);
    }

    void join(const std::string& roomId)
    {
        voice = service.createEngine({.onJoined = [this] { hasJoined = true; }});
        voice->joinChannel(QString::fromStdString(roomId), QString::fromStdString(id));
    }

    // Returns when the microphone has handed over its last frame, which may be before anyone hears
    // it.
    void say(int frames)
    {
        framesToSay = frames;
        EXPECT_TRUE(QTest::qWaitFor([this] { return framesToSay == 0; }, patience));
    }

    std::string id;
    std::string answer;
    int framesToSay = 0;
    bool hasJoined = false;
    std::vector<VoiceFrame> heard;
    QWebSocket game;
    RelayedVoice service;
    // Declared after the service that creates it, so it is destroyed first.
    std::unique_ptr<VoiceEngine> voice;
};

double amplitudeOfTone(const VoiceFrame& frame)
{
    std::complex<double> sum;
    for (std::size_t i = 0; i < frame.size(); ++i)
        sum += double(frame[i]) * std::polar(1.0, radiansPerSample * double(i));
    // A sine of amplitude A over N samples sums to A * N / 2 in magnitude, so doubling and
    // dividing by N gives A back.
    return 2 * std::abs(sum) / double(frame.size());
}

TEST(Voice, AToneReachesTheOtherMemberUnlessItIsMutedAndNeverAStranger)
{
    const QTemporaryDir folder;
    QProcess server;
    server.start(VENDARO_SERVER, {"--port", "0", "--data-dir", folder.path()});
    ASSERT_TRUE(server.waitForReadyRead(patience));
    // The server is asked for port 0, and the real port is what follows the last colon of its
    // first line.
    const QString address = "127.0.0.1:" + QString(server.readLine()).trimmed().section(':', -1);

    {
        Member ann(address, "Ann");
        Member bob(address, "Bob");
        Member eve(address, "Eve");
        JoinRoom join{.roomSize = 2, .isPrivate = true, .boardCountry = "world"};
        const RoomObject room = ann.ask(join);
        join.privateRoomCode = room.privateRoomCode;
        bob.ask(join);
        // Eve knows the room's id but never took a seat in it. She asks first, so her request is
        // not merely late when the others are in.
        for (Member* member : {&eve, &ann, &bob})
            member->join(room._id);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ann.hasJoined && bob.hasJoined; }, patience));

        ann.voice->enableLocalAudio(false);
        ann.say(25);
        EXPECT_TRUE(bob.heard.empty());

        ann.voice->enableLocalAudio(true);
        ann.voice->setRecordingVolume(150);
        ann.say(25);
        ASSERT_TRUE(QTest::qWaitFor([&] { return bob.heard.size() >= 10; }, patience));
        // The tone of 8000 at 150 percent is 12000. The range from 9000 to 15000 excludes a tone
        // left at its first volume.
        EXPECT_NEAR(amplitudeOfTone(bob.heard[9]), 12000, 3000);
        EXPECT_TRUE(ann.heard.empty());
        EXPECT_FALSE(eve.hasJoined);
    }
    // The block above has already destroyed the members, so their sockets close while the server
    // still runs.
    server.terminate();
    server.waitForFinished();
}

} // namespace
} // namespace vendaro

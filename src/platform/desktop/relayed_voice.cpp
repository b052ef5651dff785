#include "platform/desktop/relayed_voice.h"

#include "platform/desktop/voice_codec.h"
#include "protocol/voice.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWebSocket>

#include <opus.h>

namespace vendaro {
namespace {

namespace wire = protocol::voice;

constexpr int redialMilliseconds = 3000;
constexpr qint64 mostFramesCaughtUp = 5;
constexpr qint64 mostBytesUnsent = 16 * 1024;

QUrl relayAddress(const QString& serverUrl)
{
    QUrl url = QUrl(serverUrl).adjusted(QUrl::StripTrailingSlash);
    url.setScheme(url.scheme() == "https" ? "wss" : "ws");
    url.setPath((url.path() == "/" ? QString() : url.path()) + QString::fromUtf8(wire::path));
    return url;
}

class RelayedEngine : public VoiceEngine {
public:
    RelayedEngine(QUrl relay, RelayedVoice::PortOpener openPort, VoiceEvents events)
        : relay_(std::move(relay)), openPort_(std::move(openPort)), events_(std::move(events))
    {
        socket_.setMaxAllowedIncomingMessageSize(2 * wire::largestPacket);
        QObject::connect(&socket_, &QWebSocket::connected,
                         [this] { socket_.sendTextMessage(hello_); });
        QObject::connect(&socket_, &QWebSocket::textMessageReceived,
                         [this](const QString& text) { onText(text); });
        QObject::connect(&socket_, &QWebSocket::binaryMessageReceived,
                         [this](const QByteArray& bytes) { onSound(bytes); });

        redial_.callOnTimeout([this] { dial(); });
        pump_.setTimerType(Qt::PreciseTimer);
        pump_.callOnTimeout([this] { pump(); });
    }

    ~RelayedEngine() override { socket_.disconnect(); }

    void setRecordingVolume(int percent) override { volume_ = percent; }
    void enableLocalAudio(bool enabled) override { isMicrophoneOn_ = enabled; }
    QString version() const override { return opus_get_version_string(); }

    void joinChannel(const QString& roomId, const QString& playerId) override
    {
        hello_ = QString::fromStdString(
            wire::encodeHello({roomId.toStdString(), playerId.toStdString()}));
        redial_.start(redialMilliseconds);
        dial();
    }

    void leaveChannel() override
    {
        redial_.stop();
        pump_.stop();
        socket_.abort();
        statistics_.seconds = port_ ? static_cast<int>(sinceJoin_.elapsed() / 1000) : 0;
        port_.reset();
        events_.onLeft(statistics_);
    }

private:
    void dial()
    {
        if (socket_.state() != QAbstractSocket::UnconnectedState)
            return;
        if (std::exchange(isWelcome_, false))
            qInfo("The voice connection was lost, and is being opened again");
        socket_.open(relay_);
    }

    void onText(const QString& text)
    {
        isWelcome_ = text.toStdString() == wire::welcome;
        if (!isWelcome_ || port_)
            return;
        port_ = openPort_();
        sinceJoin_.start();
        framesPlayed_ = 0;
        pump_.start(voiceFrameMilliseconds);
        events_.onJoined();
    }

    void onSound(const QByteArray& bytes)
    {
        statistics_.bytesReceived += bytes.size();
        if (const auto frame = wire::decodeFrame({bytes.constData(), std::size_t(bytes.size())}))
            mixer_.receive(Seat::fromIndex(frame->seat), frame->opus);
    }

    void pump()
    {
        // A muted microphone is still read, so that nothing said meanwhile goes out afterwards.
        while (const auto frame = port_->record())
            if (isMicrophoneOn_ && isWelcome_ && socket_.isValid() &&
                socket_.bytesToWrite() < mostBytesUnsent)
                statistics_.bytesSent += socket_.sendBinaryMessage(
                    QByteArray::fromStdString(encoder_.encode(*frame, volume_)));

        const qint64 framesDue = sinceJoin_.elapsed() / voiceFrameMilliseconds;
        for (framesPlayed_ = std::max(framesPlayed_, framesDue - mostFramesCaughtUp);
             framesPlayed_ < framesDue; ++framesPlayed_)
            if (const auto frame = mixer_.mix())
                port_->play(*frame);
    }

    QUrl relay_;
    RelayedVoice::PortOpener openPort_;
    VoiceEvents events_;
    QString hello_;
    int volume_ = 100;
    bool isMicrophoneOn_ = true;
    bool isWelcome_ = false;

    VoiceEncoder encoder_;
    VoiceMixer mixer_;
    std::unique_ptr<SoundPort> port_;
    QElapsedTimer sinceJoin_;
    qint64 framesPlayed_ = 0;
    CallStatistics statistics_;

    QTimer redial_;
    QTimer pump_;
    QWebSocket socket_;
};

} // namespace

std::unique_ptr<VoiceEngine> RelayedVoice::createEngine(VoiceEvents events)
{
    return std::make_unique<RelayedEngine>(relayAddress(serverUrl_), openPort_, std::move(events));
}

} // namespace vendaro

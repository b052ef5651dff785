#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace vendaro {

struct CallStatistics {
    int seconds = 0;
    qint64 bytesSent = 0;
    qint64 bytesReceived = 0;
};

/// Both are called on the main loop.
struct VoiceEvents {
    std::function<void()> onJoined = [] {};
    std::function<void(const CallStatistics&)> onLeft = [](const CallStatistics&) {};
};

/// One device's part in a voice channel. Failures are logged, and the game goes on without voice.
class VoiceEngine {
public:
    virtual ~VoiceEngine() = default;

    /// In per cent of what the microphone gives.
    virtual void setRecordingVolume(int percent) = 0;

    /// Joins the channel of a room, as the member with this secret id.
    virtual void joinChannel(const QString& roomId, const QString& playerId) = 0;
    virtual void leaveChannel() = 0;

    /// Switches the microphone off or on. The others can be heard either way.
    virtual void enableLocalAudio(bool enabled) = 0;

    virtual QString version() const = 0;
};

class VoiceService {
public:
    virtual ~VoiceService() = default;

    virtual std::unique_ptr<VoiceEngine> createEngine(VoiceEvents events) = 0;
};

} // namespace vendaro

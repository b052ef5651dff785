#pragma once

#include "platform/desktop/sound_port.h"
#include "platform/voice.h"

namespace vendaro {

/// Voice as Opus packets through the relay of the game server. The sound devices are open only
/// while a channel is joined.
class RelayedVoice : public VoiceService {
public:
    using PortOpener = std::function<std::unique_ptr<SoundPort>()>;

    explicit RelayedVoice(QString serverUrl, PortOpener openPort = openSystemSoundPort)
        : serverUrl_(std::move(serverUrl)), openPort_(std::move(openPort))
    {
    }

    std::unique_ptr<VoiceEngine> createEngine(VoiceEvents events) override;

private:
    QString serverUrl_;
    PortOpener openPort_;
};

} // namespace vendaro

/*
 * Lets a test see which voice channel the game is in and whether its microphone is on. The engines
 * it creates write these straight into the service, so they stay readable after an engine is gone.
 */
#pragma once

#include "platform/voice.h"

namespace vendaro::test {

/// Carries no sound, and remembers what its engine was last told.
struct FakeVoice : VoiceService {
    struct Call : VoiceEngine {
        explicit Call(FakeVoice& service) : voice(service) {}

        void setRecordingVolume(int /*percent*/) override {}
        void joinChannel(const QString& roomId, const QString& /*playerId*/) override
        {
            voice.channel = roomId;
        }
        void leaveChannel() override { voice.channel.clear(); }
        void enableLocalAudio(bool enabled) override { voice.isMicrophoneOn = enabled; }
        QString version() const override { return "fake"; }

        // The service that made this engine, which must outlive it.
        FakeVoice& voice;
    };

    std::unique_ptr<VoiceEngine> createEngine(VoiceEvents /*events*/) override
    {
        return std::make_unique<Call>(*this);
    }

    QString channel;
    bool isMicrophoneOn = false;
};

} // namespace vendaro::test

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace vendaro {

inline constexpr int voiceSampleRate = 48000;
inline constexpr int voiceFrameMilliseconds = 20;

/// Twenty milliseconds of mono sound.
using VoiceFrame = std::array<std::int16_t, voiceSampleRate * voiceFrameMilliseconds / 1000>;

/// A microphone and a loudspeaker, either of which may be missing.
class SoundPort {
public:
    virtual ~SoundPort() = default;

    /// The next frame that the microphone has ready, if there is one.
    virtual std::optional<VoiceFrame> record() = 0;
    virtual void play(const VoiceFrame& frame) = 0;
};

/// Opens the system's default devices.
std::unique_ptr<SoundPort> openSystemSoundPort();

} // namespace vendaro

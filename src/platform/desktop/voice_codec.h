#pragma once

#include "common/seat.h"
#include "platform/desktop/sound_port.h"

#include <deque>
#include <string>
#include <string_view>

struct OpusDecoder;
struct OpusEncoder;

namespace vendaro {

struct OpusDeleter {
    void operator()(OpusEncoder* encoder) const;
    void operator()(OpusDecoder* decoder) const;
};

/// Turns the microphone's frames into Opus packets.
class VoiceEncoder {
public:
    VoiceEncoder();

    /// The packet of a frame at `volume` per cent; empty if it cannot be made.
    std::string encode(VoiceFrame frame, int volume);

private:
    std::unique_ptr<OpusEncoder, OpusDeleter> opus_;
};

/// Evens out the packets of the other seats, and mixes them into one sound.
class VoiceMixer {
public:
    /// Takes a packet, which may be anything: one that is no frame of Opus is silence.
    void receive(Seat seat, std::string_view packet);

    /// The next frame to play; nothing while nobody speaks.
    std::optional<VoiceFrame> mix();

private:
    /// A speaker is heard once a few packets have gathered, and until they run out.
    struct JitterBuffer {
        std::unique_ptr<OpusDecoder, OpusDeleter> opus;
        std::deque<std::string> packets;
        bool isPlaying = false;

        std::optional<VoiceFrame> next();
    };

    std::array<JitterBuffer, maxSeats> speakers_;
};

} // namespace vendaro

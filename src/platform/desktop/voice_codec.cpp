/*
 * Compresses microphone frames into Opus packets, and turns the packets of several speakers back
 * into one stream of frames. Received packets wait in a queue for each seat; every call of mix()
 * takes at most one from each queue, decodes it and adds it to the sum. The caller of mix() thus
 * sets the pace at which the queues drain.
 */
#include "platform/desktop/voice_codec.h"

#include "protocol/voice.h"

#include <opus.h>

#include <algorithm>

namespace vendaro {
namespace {

// At 20 ms a frame this comes to 480 bits, or about 60 bytes a packet.
constexpr int bitsPerSecond = 24000;
constexpr int frameSamples = std::tuple_size_v<VoiceFrame>;
// Three frames hold back 60 ms of sound, so that a packet that comes a little late still finds
// others to play.
constexpr std::size_t packetsToStart = 3;
constexpr std::size_t mostPacketsKept = 10;

std::int16_t limited(int sample)
{
    return static_cast<std::int16_t>(std::clamp<int>(sample, INT16_MIN, INT16_MAX));
}

} // namespace

void OpusDeleter::operator()(OpusEncoder* encoder) const
{
    opus_encoder_destroy(encoder);
}

void OpusDeleter::operator()(OpusDecoder* decoder) const
{
    opus_decoder_destroy(decoder);
}

VoiceEncoder::VoiceEncoder()
    : opus_(opus_encoder_create(voiceSampleRate, 1, OPUS_APPLICATION_VOIP, nullptr))
{
    opus_encoder_ctl(opus_.get(), OPUS_SET_BITRATE(bitsPerSecond));
}

std::string VoiceEncoder::encode(VoiceFrame frame, int volume)
{
    // The product is an int, so 20000 at 200 per cent reaches 40000 and is cut to 32767 instead of
    // wrapping round.
    for (std::int16_t& sample : frame)
        sample = limited(sample * volume / 100);
    std::array<unsigned char, protocol::voice::largestPacket> packet{};
    const int size =
        opus_encode(opus_.get(), frame.data(), frameSamples, packet.data(), packet.size());
    // A failed encode gives a negative size, which becomes an empty packet.
    return {packet.begin(), packet.begin() + std::max(size, 0)};
}

void VoiceMixer::receive(Seat seat, std::string_view packet)
{
    JitterBuffer& speaker = speakers_.at(seat.index());
    // A decoder carries state from one packet to the next, so each seat keeps its own.
    if (!speaker.opus)
        speaker.opus.reset(opus_decoder_create(voiceSampleRate, 1, nullptr));
    speaker.packets.emplace_back(packet);
    // Dropping the oldest packet bounds the delay at ten frames, 200 ms.
    if (speaker.packets.size() > mostPacketsKept)
        speaker.packets.pop_front();
}

std::optional<VoiceFrame> VoiceMixer::JitterBuffer::next()
{
    // Starting takes three packets, going on takes one. Once the queue runs dry the speaker falls
    // silent until three have gathered again.
    isPlaying = packets.size() >= (isPlaying ? 1 : packetsToStart);
    if (!isPlaying)
        return std::nullopt;

    const std::string packet = std::move(packets.front());
    packets.pop_front();
    VoiceFrame frame{};
    const int samples =
        opus_decode(opus.get(), reinterpret_cast<const unsigned char*>(packet.data()),
                    static_cast<opus_int32>(packet.size()), frame.data(), frameSamples, 0);
    return samples > 0 ? std::optional(frame) : std::nullopt;
}

std::optional<VoiceFrame> VoiceMixer::mix()
{
    std::optional<VoiceFrame> mixed;
    for (JitterBuffer& speaker : speakers_) {
        const auto frame = speaker.next();
        // The sum is limited after each speaker: 30000 and 10000 give 32767, and a third at -5000
        // then makes 27767.
        if (frame && mixed)
            std::ranges::transform(*mixed, *frame, mixed->begin(),
                                   [](int a, int b) { return limited(a + b); });
        else if (frame)
            mixed = frame;
    }
    return mixed;
}

} // namespace vendaro

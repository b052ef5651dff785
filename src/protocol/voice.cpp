/*
 * Packs the two kinds of voice message and unpacks them with checks: the hello is JSON read as a
 * strict request, and a sound frame is one seat byte followed by the bare packet.
 */
#include "protocol/voice.h"

#include "protocol/wire/fields.h"

namespace vendaro::protocol {
namespace wire {

template <class F>
void describe(F& field, Subject<F, voice::Hello> r)
{
    field("roomId", r.roomId, limits::identifier);
    field("playerId", r.playerId, limits::identifier);
}

} // namespace wire

namespace voice {

std::string encodeHello(const Hello& hello)
{
    return wire::dump(wire::Writer::write(hello));
}

Result<Hello> decodeHello(std::string_view text)
{
    return wire::checked<Hello>(
        [&] { return wire::Reader::read<Hello>(wire::parse(text), {wire::Mode::Request}); });
}

std::string encodeFrame(const Frame& frame)
{
    std::string bytes(1, static_cast<char>(frame.seat));
    bytes += frame.opus;
    return bytes;
}

Result<Frame> decodeFrame(std::string_view bytes, int seats)
{
    // One seat byte and 1 to 1275 bytes of sound, so 2 to 1276 bytes pass.
    if (bytes.size() < 2 || bytes.size() > largestPacket + 1)
        return Failure{"a voice frame has a wrong size"};
    // Without the cast, byte 0xFF could read as -1 and pass the check below; so it is 255.
    const int seat = static_cast<unsigned char>(bytes[0]);
    if (seat >= seats)
        return Failure{"a voice frame names no seat of the room"};
    return Frame{seat, bytes.substr(1)};
}

} // namespace voice
} // namespace vendaro::protocol

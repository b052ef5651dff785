/*
 * Encodes and decodes Engine.IO packets, the payloads that join several of them in one body, and
 * the handshake. A packet is one type character followed by its data. A payload puts a length and
 * a colon before each packet, and decodePayload() undoes this step by step, handing each piece to
 * decode(). Malformed input comes back as a Failure.
 */
#include "protocol/engine_io.h"

#include "protocol/text.h"
#include "protocol/wire/fields.h"

namespace vendaro::protocol::engine_io {

std::string encode(Type type, std::string_view data)
{
    std::string packet;
    packet.reserve(data.size() + 1);
    packet += static_cast<char>(type);
    packet += data;
    return packet;
}

Result<Packet> decode(std::string_view text)
{
    // The test for emptiness comes first because the others read text[0].
    if (text.empty() || Type{text[0]} < Type::Open || Type{text[0]} > Type::Noop)
        return Failure{"unknown Engine.IO packet type"};
    return Packet{Type{text[0]}, text.substr(1)};
}

void appendToPayload(std::string& payload, std::string_view packet)
{
    // The peers count as JavaScript does, in UTF-16 code units, although the body is UTF-8.
    payload += std::to_string(utf16Length(packet));
    // The packet "4hi" is appended as "3:4hi".
    payload += ':';
    payload += packet;
}

Result<std::vector<Packet>> decodePayload(std::string_view payload)
{
    // Checked before anything is counted, since the lengths are in UTF-16 units and the text has
    // to be decoded to find them.
    if (!isUtf8(payload))
        return Failure{"the payload is not UTF-8"};
    std::vector<Packet> packets;
    while (!payload.empty()) {
        const std::size_t colon = payload.find(':');
        const auto length = parseInt(payload.substr(0, colon));
        // Without a colon, substr() above takes the whole rest, so a lone "12" parses as a number
        // and only the test for the colon turns it down.
        if (colon == std::string_view::npos || !length || *length < 0)
            return Failure{"a packet of the payload has no length"};
        payload.remove_prefix(colon + 1);

        const auto units = static_cast<std::size_t>(*length);
        const std::string_view text = utf16Prefix(payload, units);
        // Fewer units than announced means that the payload ended early, as in "5:4hi".
        if (utf16Length(text) != units)
            return Failure{"a packet of the payload is cut short"};
        // Removes bytes, not units: "4€" counts as 2 but takes up 4 bytes.
        payload.remove_prefix(text.size());
        // A length of 0 is skipped, as decode() would refuse the empty text and fail the whole
        // payload.
        if (text.empty())
            continue;
        const auto packet = decode(text);
        if (!packet)
            return packet.failure();
        packets.push_back(*packet);
    }
    return packets;
}

std::string encodeHandshake(const Handshake& handshake)
{
    // Sent even when empty, as decodeHandshake() goes through this array.
    auto upgrades = wire::OutJson::array();
    if (handshake.offersWebSocket)
        upgrades.push_back("websocket");
    return wire::dump({{"sid", handshake.sid},
                       {"upgrades", upgrades},
                       {"pingInterval", handshake.pingIntervalMs},
                       {"pingTimeout", handshake.pingTimeoutMs}});
}

Result<Handshake> decodeHandshake(std::string_view data)
{
    return wire::checked<Handshake>([&] {
        // In milliseconds, from 1 to one hour; a period of 0 is refused.
        constexpr limits::Range period{1, 3'600'000};
        const wire::Json object = wire::parse(data);
        wire::Reader field(object, {});
        Handshake handshake;
        field("sid", handshake.sid, limits::identifier);
        field("pingInterval", handshake.pingIntervalMs, period);
        field("pingTimeout", handshake.pingTimeoutMs, period);
        field.require(!handshake.sid.empty(), "sid");
        // Other names in the list are passed over, so a server may offer upgrades that are unknown
        // here.
        for (const auto& upgrade : field.array("upgrades", 8))
            handshake.offersWebSocket |= upgrade == "websocket";
        return handshake;
    });
}

} // namespace vendaro::protocol::engine_io

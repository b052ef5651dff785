#include "protocol/socket_io.h"

#include "protocol/text.h"

#include <algorithm>

namespace vendaro::protocol::socket_io {

std::string encode(const Packet& packet)
{
    std::string text(1, static_cast<char>(packet.type));
    if (packet.id)
        text += std::to_string(*packet.id);
    text += packet.body;
    return text;
}

Result<Packet> decode(std::string_view text)
{
    if (text.empty() || Type{text[0]} < Type::Connect || Type{text[0]} > Type::Error)
        return Failure{"unsupported Socket.IO packet type"};
    Packet packet{Type{text[0]}};
    text.remove_prefix(1);

    if (text.starts_with('/')) {
        const std::string_view space = text.substr(0, text.find(','));
        text.remove_prefix(std::min(space.size() + 1, text.size()));
        if (space != "/" || text.starts_with('/'))
            return Failure{"only the root namespace is served"};
    }

    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    if (!digits.empty() || packet.type == Type::Ack) {
        packet.id = parseInt(digits);
        if (!packet.id)
            return Failure{"bad acknowledgement id"};
    }
    packet.body = text.substr(digits.size());
    return packet;
}

} // namespace vendaro::protocol::socket_io

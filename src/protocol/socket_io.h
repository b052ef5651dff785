#pragma once

#include "protocol/result.h"

#include <optional>
#include <string>
#include <string_view>

/// Socket.IO 2.x packets on the root namespace, without attachments. Each travels as the data of
/// one Engine.IO message.
namespace vendaro::protocol::socket_io {

enum class Type : char { Connect = '0', Disconnect, Event, Ack, Error };

struct Packet {
    Type type;
    /// On an event, asks for an acknowledgement; on an acknowledgement, names the event.
    std::optional<int> id = {};
    /// A JSON array: an event's name and values, or an acknowledgement's values. After decoding it
    /// points into the decoded text and is still unchecked.
    std::string_view body = {};
};

std::string encode(const Packet& packet);
Result<Packet> decode(std::string_view text);

} // namespace vendaro::protocol::socket_io

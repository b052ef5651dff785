#pragma once

#include "protocol/result.h"

#include <string>
#include <string_view>
#include <vector>

/// Engine.IO 3, the transport layer under Socket.IO 2.x. A packet is a type digit followed by its
/// data. A WebSocket frame holds one packet, a polling body several.
namespace vendaro::protocol::engine_io {

inline constexpr std::string_view path = "/socket.io/";
inline constexpr std::string_view version = "3";

/// The data of the ping and pong that try out a WebSocket before the upgrade.
inline constexpr std::string_view probe = "probe";

enum class Type : char { Open = '0', Close, Ping, Pong, Message, Upgrade, Noop };

/// A decoded packet. `data` points into the text that was decoded.
struct Packet {
    Type type;
    std::string_view data;
};

/// The data of the server's `Open` packet.
struct Handshake {
    std::string sid;
    bool offersWebSocket = false;
    int pingIntervalMs = 0;
    int pingTimeoutMs = 0;
};

std::string encode(Type type, std::string_view data = {});
Result<Packet> decode(std::string_view text);

/// Appends an encoded packet to a polling body.
void appendToPayload(std::string& payload, std::string_view packet);

/// The packets of a polling body, all or none.
Result<std::vector<Packet>> decodePayload(std::string_view payload);

std::string encodeHandshake(const Handshake& handshake);
Result<Handshake> decodeHandshake(std::string_view data);

} // namespace vendaro::protocol::engine_io

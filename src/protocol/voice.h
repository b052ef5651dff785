#pragma once

#include "protocol/limits.h"
#include "protocol/result.h"

#include <cstddef>
#include <string>
#include <string_view>

/// The voice relay of private rooms, a plain WebSocket on `path`:
///  1. the device sends one text frame, its `Hello`;
///  2. the server answers with the text frame `welcome`, or closes the connection;
///  3. the device sends each Opus packet as one binary frame, and gets the other members' packets
///     as binary frames tagged with their seat.
namespace vendaro::protocol::voice {

inline constexpr std::string_view path = "/voice";
inline constexpr std::string_view welcome = "welcome";

/// The largest frame that Opus makes. A larger packet ends the connection.
inline constexpr std::size_t largestPacket = 1275;

/// Packets beyond this rate are dropped; it leaves room for frames of 10 ms.
inline constexpr int packetsPerSecond = 120;

/// Proves membership. It travels in a frame, since addresses end up in the logs of proxies.
struct Hello {
    std::string roomId;
    std::string playerId; ///< The player's own, secret id.
};

/// Another member's sound. After decoding, `opus` points into the decoded frame.
struct Frame {
    int seat = 0;
    std::string_view opus;
};

std::string encodeHello(const Hello& hello);
Result<Hello> decodeHello(std::string_view text);

std::string encodeFrame(const Frame& frame);
Result<Frame> decodeFrame(std::string_view bytes, int seats = limits::seats);

} // namespace vendaro::protocol::voice

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vendaro::server {

enum class FrameKind { Text, Binary };

/// The most bytes that may wait for one slow reader before its connection is ended.
inline constexpr std::size_t largestBacklog = 256 * 1024;

/// The sending side of an open WebSocket. No operation calls its handler before it returns.
class Socket {
public:
    virtual void send(std::string frame, FrameKind kind) = 0;

    /// The bytes that wait to be sent.
    virtual std::size_t backlog() const = 0;

    /// Ends the connection after what has been sent. No frame is received after this.
    virtual void close() = 0;

protected:
    ~Socket() = default;
};

/// The receiving side of a WebSocket. It is destroyed when the connection has ended, before its
/// Socket is.
class SocketHandler {
public:
    virtual ~SocketHandler() = default;
    virtual void receive(std::string_view frame, FrameKind kind) = 0;
};

} // namespace vendaro::server

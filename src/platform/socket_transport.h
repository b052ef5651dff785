#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vendaro {

/// One connection to a Socket.IO server, which carries its packets in order. Destroying it closes
/// the connection: no handler is called any more, but what was sent still goes out.
class SocketConnection {
public:
    /// They are called later, on the main loop, and may destroy the connection.
    struct Handlers {
        std::function<void(std::string_view packet)> received;
        /// The connection could not be made, or has ended. Nothing follows this call.
        std::function<void(const QString& reason)> lost;
    };

    virtual ~SocketConnection() = default;

    virtual void send(std::string packet) = 0;
};

/// The way to Socket.IO servers.
class SocketTransport {
public:
    virtual ~SocketTransport() = default;

    virtual std::unique_ptr<SocketConnection> connect(const QString& serverUrl,
                                                      SocketConnection::Handlers handlers) = 0;
};

} // namespace vendaro

#pragma once

#include "engine/component.h"
#include "platform/socket_transport.h"

#include <deque>

namespace vendaro::test {

/// The server's end of a connection in this process. Destroying it ends the connection.
class Peer {
public:
    virtual ~Peer() = default;
    virtual void receive(std::string_view packet) = 0;
};

/// One connection: what is on its way in either direction.
struct Wire {
    /// The server's operations. They take effect on a later frame.
    void sendToDevice(std::string_view packet) { onQueued(down.emplace_back(packet)); }
    void close() { isClosedByServer = true; }

    std::deque<std::string> up;
    std::deque<std::string> down;
    SocketConnection::Handlers handlers;
    std::function<void(std::string_view)> onQueued;
    bool isClosedByDevice = false;
    bool isClosedByServer = false;
    std::unique_ptr<Peer> peer;
};

/// Carries packets between a device and `server`, once a frame; without one, nothing listens.
class FakeSockets : public SocketTransport, public Component {
public:
    using Component::Component;

    std::unique_ptr<SocketConnection> connect(const QString& serverUrl,
                                              SocketConnection::Handlers handlers) override;

    /// Whether a wire that was once given to `server` still exists.
    bool isConnected(const Wire& wire) const
    {
        return std::ranges::any_of(wires_, [&wire](const auto& own) { return own.get() == &wire; });
    }

    /// Ends every connection, and loses what was on its way.
    void cut();

    /// Gives the server's end of a new connection, or none to refuse it.
    std::function<std::unique_ptr<Peer>(Wire&)> server;

    /// Sees each packet just before the server or the device does.
    std::function<void(std::string_view)> onSent = [](std::string_view) {};
    std::function<void(std::string_view)> onReceived = [](std::string_view) {};

    /// Sees each packet for the device at the moment the server sends it.
    std::function<void(std::string_view)> onQueued = [](std::string_view) {};

    /// While one is set, that direction's packets pile up, and then arrive together.
    bool holdsUp = false;
    bool holdsDown = false;

    int connectionCount = 0;

private:
    void update() override;
    void carry(Wire& wire);

    std::vector<std::shared_ptr<Wire>> wires_;
};

} // namespace vendaro::test

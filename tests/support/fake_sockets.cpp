/*
 * Carries packets between a device and a server in one process through queues that are emptied
 * once per update. Each wire is shared by the device's connection and the list here, and goes only
 * when the device's end is closed and the peer is gone.
 */
#include "support/fake_sockets.h"

namespace vendaro::test {
namespace {

class Connection : public SocketConnection {
public:
    explicit Connection(std::shared_ptr<Wire> wire) : wire_(std::move(wire)) {}
    // Only marks the wire, so that packets already sent still reach the server.
    ~Connection() override { wire_->isClosedByDevice = true; }

    void send(std::string packet) override { wire_->up.push_back(std::move(packet)); }

private:
    std::shared_ptr<Wire> wire_;
};

std::string takeFirst(std::deque<std::string>& queue)
{
    // Taken off the queue before anyone handles it, because a handler may change the queue. It
    // must not be empty.
    std::string packet = std::move(queue.front());
    queue.pop_front();
    return packet;
}

} // namespace

std::unique_ptr<SocketConnection> FakeSockets::connect(const QString& /*serverUrl*/,
                                                       SocketConnection::Handlers handlers)
{
    ++connectionCount;
    const auto wire = wires_.emplace_back(std::make_shared<Wire>());
    wire->handlers = std::move(handlers);
    wire->onQueued = [this](std::string_view packet) { onQueued(packet); };
    // Comes after the handlers and onQueued, so that the server may send while it accepts. A null
    // peer means refusal, which the device learns in a later update.
    wire->peer = server ? server(*wire) : nullptr;
    wire->isClosedByServer = !wire->peer;
    return std::make_unique<Connection>(wire);
}

void FakeSockets::cut()
{
    for (const auto& wire : wires_) {
        wire->peer.reset();
        // Cleared after the peer is destroyed, so that anything it sent while going is lost too.
        wire->down.clear();
        wire->close();
    }
}

void FakeSockets::update()
{
    // By index, because a handler may open another connection.
    for (std::size_t i = 0, count = wires_.size(); i < count; ++i)
        carry(*wires_[i]);
    std::erase_if(wires_, [](const auto& wire) { return wire->isClosedByDevice && !wire->peer; });
}

void FakeSockets::carry(Wire& wire)
{
    // The flags are tested again for each packet, since handling one may close the wire.
    while (!holdsDown && !wire.isClosedByDevice && !wire.down.empty()) {
        const std::string packet = takeFirst(wire.down);
        onReceived(packet);
        wire.handlers.received(packet);
    }
    while (!holdsUp && !wire.isClosedByServer && !wire.up.empty()) {
        const std::string packet = takeFirst(wire.up);
        onSent(packet);
        wire.peer->receive(packet);
    }

    if (wire.isClosedByServer || (wire.isClosedByDevice && wire.up.empty()))
        wire.peer.reset();
    // Loss is reported only after the last packet for the device, and the exchange makes sure that
    // it happens once.
    if (wire.isClosedByServer && wire.down.empty() && !std::exchange(wire.isClosedByDevice, true))
        wire.handlers.lost("Connection ended");
}

} // namespace vendaro::test

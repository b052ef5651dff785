/*
 * Keeps one Socket.IO session going as a state machine of Connecting, Connected, Waiting and
 * Closed. connect() opens a transport whose packets reach receive() and whose end reaches
 * onLost(), while update() counts down a single timer that serves as connect timeout or as retry
 * delay. Leaving a connection goes through drop(), which also discards pending acknowledgements
 * and returns the old state, so that a disconnect is reported only if the session was really up.
 */
#include "online/socket_manager.h"

#include "protocol/socket_io.h"

#include <algorithm>
#include <cmath>

namespace vendaro {

using namespace protocol::socket_io;

SocketManager::SocketManager(Engine& engine, QString serverUrl, const SocketOptions& options,
                             SocketListener& listener)
    : Component(engine), serverUrl_(std::move(serverUrl)), options_(options), listener_(listener)
{
    connect();
}

void SocketManager::send(std::string_view body, Acknowledgement acknowledged)
{
    if (!isConnected())
        return;
    Packet packet{.type = Type::Event, .body = body};
    if (acknowledged) {
        // Only a packet that expects an answer gets an id; the server's Ack carries it back to
        // find the callback.
        packet.id = nextId_++;
        pending_[*packet.id] = std::move(acknowledged);
    }
    connection_->send(encode(packet));
}

void SocketManager::close()
{
    if (drop(State::Closed) == State::Connected)
        listener_.OnServerDisconnect(true);
}

void SocketManager::update()
{
    if (isConnected() || isClosed())
        return;
    secondsLeft_ -= engine().unscaledDeltaTime();
    if (secondsLeft_ > 0)
        return;

    if (state_ == State::Connecting) {
        onLost("The server did not answer in time");
    } else if (attempts_ >= options_.reconnectionAttempts) {
        // Closed before the listener hears of it, so update() does not report the failure again.
        drop(State::Closed);
        listener_.OnReconnectFailed();
    } else {
        connect();
        listener_.OnReconnectAttempt();
        // attempts_ is still used after OnReconnectAttempt, so that callback must not destroy the
        // manager. The first retry is reported as 1.
        listener_.OnReconnecting(++attempts_);
    }
}

void SocketManager::connect()
{
    state_ = State::Connecting;
    secondsLeft_ = options_.timeout;
    connection_ = instance<SocketTransport>().connect(
        serverUrl_, {.received = [this](std::string_view packet) { receive(packet); },
                     .lost = [this](const QString& reason) { onLost(reason); }});
}

// The listener is always the last to be called, here and below, because it may destroy us.
void SocketManager::receive(std::string_view text)
{
    const auto packet = decode(text);
    if (!packet) {
        listener_.OnError(QString::fromStdString(packet.failure().message));
        return;
    }
    switch (packet->type) {
    case Type::Connect:
        // A repeated Connect packet is ignored, so the listener does not announce itself twice.
        if (std::exchange(state_, State::Connected) == State::Connected)
            return;
        if (std::exchange(attempts_, 0) > 0)
            listener_.OnReconnect();
        return listener_.OnServerConnect();
    case Type::Disconnect: return onLost("The server ended the session");
    case Type::Event: return listener_.OnEvent(packet->body);
    case Type::Ack:
        // Taking the entry out first makes a callback run at most once, and keeps it alive while
        // it runs even if it closes or destroys the manager. An unknown id is ignored.
        if (const auto entry = pending_.extract(*packet->id))
            entry.mapped()(packet->body);
        return;
    case Type::Error: return listener_.OnError("server error!");
    }
}

void SocketManager::onLost(const QString& reason)
{
    // With no attempts left the wait is 0, so the next update() gives up at once.
    secondsLeft_ = attempts_ < options_.reconnectionAttempts ? nextDelay() : 0;
    if (drop(State::Waiting) == State::Connected)
        listener_.OnServerDisconnect(false);
    else
        listener_.OnError(reason);
}

/// Lets go of the connection, and tells which state that ended.
SocketManager::State SocketManager::drop(State next)
{
    connection_.reset();
    pending_.clear();
    return std::exchange(state_, next);
}

double SocketManager::nextDelay()
{
    constexpr int steps = 1000;
    // With a delay of 1, a factor of 0.5 and a draw of 400 the spread is 0.2; at attempts_ 1 the
    // wait is 1.2 * 2 = 2.4 s, before the cap.
    const double spread =
        options_.randomizationFactor * engine().random().range(-steps, steps + 1) / steps;
    return std::min(std::ldexp(options_.reconnectionDelay * (1 + spread), attempts_),
                    options_.reconnectionDelayMax);
}

} // namespace vendaro

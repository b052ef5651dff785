#pragma once

#include "engine/component.h"
#include "platform/socket_transport.h"

#include <limits>
#include <map>

namespace vendaro {

/// When a connection is given up, and how it is tried again. Times are in seconds.
struct SocketOptions {
    double reconnectionDelay = 1;    ///< doubles with every attempt
    double reconnectionDelayMax = 5; ///< caps every wait
    int reconnectionAttempts = std::numeric_limits<int>::max();
    double randomizationFactor = 0.5;
    double timeout = 20;
};

/// What a SocketManager reports. The first five may close or destroy the manager.
class SocketListener {
public:
    virtual void OnServerConnect() = 0;

    /// `wasAsked` is set inside SocketManager::close, and clear when the connection was lost.
    virtual void OnServerDisconnect(bool wasAsked) = 0;

    /// `body` is a JSON array, still unchecked: the event's name and its values.
    virtual void OnEvent(std::string_view body) = 0;

    virtual void OnReconnectFailed() = 0;
    virtual void OnError(const QString& reason) = 0;

    virtual void OnReconnectAttempt() {}
    virtual void OnReconnecting(int /*attempt*/) {}
    virtual void OnReconnect() {}

protected:
    ~SocketListener() = default;
};

/// A Socket.IO client on the root namespace: events, acknowledgements and reconnection, over the
/// engine's SocketTransport. It tells its listener nothing once it is closed or destroyed.
class SocketManager : public Component {
public:
    /// Takes the JSON array of an acknowledgement's values, still unchecked.
    using Acknowledgement = std::function<void(std::string_view body)>;

    /// Starts to connect. The listener hears of it later, never inside this call.
    SocketManager(Engine& engine, QString serverUrl, const SocketOptions& options,
                  SocketListener& listener);

    /// Sends an event, a JSON array of its name and values. Without a connection it goes nowhere,
    /// and an acknowledgement that is pending when the connection ends never runs.
    void send(std::string_view body, Acknowledgement acknowledged = {});

    /// Closes for good, after what has been sent. A live connection reports its disconnect inside
    /// this call.
    void close();

    bool isConnected() const { return state_ == State::Connected; }
    bool isClosed() const { return state_ == State::Closed; }

private:
    enum class State { Connecting, Connected, Waiting, Closed };

    void update() override;
    void connect();
    void receive(std::string_view text);
    void onLost(const QString& reason);
    State drop(State next);
    double nextDelay();

    QString serverUrl_;
    SocketOptions options_;
    SocketListener& listener_;
    std::unique_ptr<SocketConnection> connection_;
    State state_ = State::Connecting;
    double secondsLeft_ = 0; ///< of the connect timeout, or of the wait before the next attempt
    int attempts_ = 0;
    int nextId_ = 0;
    std::map<int, Acknowledgement> pending_;
};

} // namespace vendaro

#pragma once

#include "platform/socket_transport.h"
#include "protocol/engine_io.h"

#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

namespace vendaro {

/// The client's side of one Engine.IO session: it opens by long polling, moves to a WebSocket if
/// the server offers one that works, and keeps the heartbeat. It deletes itself when it has ended.
class EngineIoSession : public QObject {
public:
    EngineIoSession(QNetworkAccessManager& network, QUrl server,
                    SocketConnection::Handlers handlers, QObject* parent);
    ~EngineIoSession() override;

    void send(std::string_view message);

    /// Stops calling the handlers, and ends once everything sent has gone out.
    void close();

private:
    enum class State { Open, Draining, Leaving, Ended };
    enum class Channel {
        Polling,
        Pausing, ///< the WebSocket works, and the last HTTP requests are being waited for
        WebSocket
    };

    QUrl address(const QString& transport) const;
    void await(QNetworkReply* reply, bool& isPending, std::function<void(QByteArray)> done);
    void poll();
    void post();
    void advance();
    void enqueue(protocol::engine_io::Type type, std::string_view data = {});

    void receivePayload(const QByteArray& payload);
    void receiveFrame(const QString& frame);
    void receive(const protocol::engine_io::Packet& packet);
    void shakeHands(std::string_view data);

    void probe();
    void onSocketEnded();
    void end(const QString& reason);

    QNetworkAccessManager& network_;
    QUrl server_;
    SocketConnection::Handlers handlers_;
    QString sid_;
    State state_ = State::Open;
    Channel channel_ = Channel::Polling;
    bool isPolling_ = false;
    bool isPosting_ = false;
    std::vector<std::string> outbox_;
    QWebSocket socket_;
    QTimer heartbeat_;
    QTimer silence_;
};

} // namespace vendaro

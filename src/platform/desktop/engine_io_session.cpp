#include "platform/desktop/engine_io_session.h"

#include <QNetworkReply>
#include <QUrlQuery>

namespace vendaro {
namespace {

using namespace std::chrono_literals;
using namespace protocol::engine_io;

constexpr qint64 largestMessage = 4 << 20;

/// How long a closed session may take to get its last packets out.
constexpr auto lingerTime = 5s;

QString toText(std::string_view text)
{
    return QString::fromUtf8(text.data(), std::ssize(text));
}

} // namespace

EngineIoSession::EngineIoSession(QNetworkAccessManager& network, QUrl server,
                                 SocketConnection::Handlers handlers, QObject* parent)
    : QObject(parent), network_(network), server_(std::move(server)), handlers_(std::move(handlers))
{
    connect(&heartbeat_, &QTimer::timeout, this, [this] { enqueue(Type::Ping); });
    connect(&silence_, &QTimer::timeout, this, [this] { end("The server has gone silent"); });
    poll();
}

EngineIoSession::~EngineIoSession()
{
    // The socket reports its own end as it is destroyed.
    socket_.disconnect(this);
}

void EngineIoSession::send(std::string_view message)
{
    enqueue(Type::Message, message);
}

void EngineIoSession::close()
{
    if (state_ != State::Open)
        return;
    state_ = State::Draining;
    heartbeat_.stop();
    silence_.start(lingerTime);
    if (sid_.isEmpty()) {
        end({});
        return;
    }
    if (channel_ != Channel::WebSocket) {
        socket_.disconnect(this);
        socket_.abort();
        channel_ = Channel::Polling;
    }
    advance();
}

QUrl EngineIoSession::address(const QString& transport) const
{
    QUrlQuery query{{"EIO", toText(version)}, {"transport", transport}, {"b64", "1"}};
    if (!sid_.isEmpty())
        query.addQueryItem("sid", QUrl::toPercentEncoding(sid_));
    QUrl url = server_.adjusted(QUrl::StripTrailingSlash);
    url.setPath((url.path() == "/" ? QString() : url.path()) + toText(path));
    url.setQuery(query);
    return url;
}

void EngineIoSession::await(QNetworkReply* reply, bool& isPending,
                            std::function<void(QByteArray)> done)
{
    isPending = true;
    reply->setParent(this);
    connect(reply, &QNetworkReply::readyRead, this, [reply] {
        if (reply->bytesAvailable() > largestMessage)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, &isPending, done = std::move(done)] {
                reply->deleteLater();
                // A failure's own text would put the session id in the log.
                if (reply->error() != QNetworkReply::NoError)
                    return end(QString("Network error %1").arg(reply->error()));
                done(reply->readAll());
                isPending = false;
                advance();
            });
}

void EngineIoSession::poll()
{
    QNetworkRequest request(address("polling"));
    request.setRawHeader("Cache-Control", "no-cache");
    await(network_.get(request), isPolling_,
          [this](const QByteArray& payload) { receivePayload(payload); });
}

void EngineIoSession::post()
{
    std::string payload;
    for (const std::string& packet : std::exchange(outbox_, {}))
        appendToPayload(payload, packet);
    QNetworkRequest request(address("polling"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain;charset=UTF-8");
    await(network_.post(request, QByteArray::fromStdString(payload)), isPosting_,
          [](const QByteArray&) {});
}

/// Does whatever can be done next. One GET and one POST are under way at most.
void EngineIoSession::advance()
{
    if (state_ == State::Ended || sid_.isEmpty())
        return;
    if (channel_ == Channel::Pausing && !isPolling_ && !isPosting_) {
        channel_ = Channel::WebSocket;
        outbox_.insert(outbox_.begin(), encode(Type::Upgrade));
    }

    if (channel_ == Channel::WebSocket) {
        for (const std::string& packet : std::exchange(outbox_, {}))
            socket_.sendTextMessage(toText(packet));
        if (state_ == State::Draining) {
            state_ = State::Leaving;
            socket_.close();
        }
    } else if (channel_ == Channel::Polling) {
        if (state_ == State::Open && !isPolling_)
            poll();
        if (isPosting_)
            return;
        if (state_ == State::Leaving)
            return end({});
        // On its own, because a server may drop the events that arrive together with a close.
        if (state_ == State::Draining && outbox_.empty()) {
            state_ = State::Leaving;
            outbox_.push_back(encode(Type::Close));
        }
        if (!outbox_.empty())
            post();
    }
}

void EngineIoSession::enqueue(Type type, std::string_view data)
{
    if (state_ != State::Open)
        return;
    outbox_.push_back(encode(type, data));
    advance();
}

void EngineIoSession::receivePayload(const QByteArray& payload)
{
    const auto packets = decodePayload({payload.data(), payload.data() + payload.size()});
    if (!packets)
        return end(toText(packets.failure().message));
    if (sid_.isEmpty() && (packets->empty() || packets->front().type != Type::Open))
        return end("The server sent no handshake");
    for (const Packet& packet : *packets)
        receive(packet);
}

void EngineIoSession::receiveFrame(const QString& frame)
{
    const std::string text = frame.toStdString();
    const auto packet = decode(text);
    if (channel_ == Channel::WebSocket) {
        packet ? receive(*packet) : end(toText(packet.failure().message));
    } else if (packet && packet->type == Type::Pong && packet->data == protocol::engine_io::probe) {
        channel_ = Channel::Pausing;
        advance();
    }
}

void EngineIoSession::receive(const Packet& packet)
{
    if (state_ != State::Open)
        return;
    if (silence_.isActive())
        silence_.start();

    if (packet.type == Type::Open && sid_.isEmpty())
        shakeHands(packet.data);
    else if (packet.type == Type::Message)
        handlers_.received(packet.data);
    else if (packet.type == Type::Close)
        end("The server closed the connection");
}

void EngineIoSession::shakeHands(std::string_view data)
{
    const auto handshake = decodeHandshake(data);
    if (!handshake)
        return end(toText(handshake.failure().message));
    sid_ = toText(handshake->sid);
    heartbeat_.start(handshake->pingIntervalMs);
    silence_.start(handshake->pingIntervalMs + handshake->pingTimeoutMs);
    if (handshake->offersWebSocket)
        probe();
}

void EngineIoSession::probe()
{
    connect(&socket_, &QWebSocket::connected, this, [this] {
        socket_.sendTextMessage(toText(encode(Type::Ping, protocol::engine_io::probe)));
    });
    connect(&socket_, &QWebSocket::textMessageReceived, this, &EngineIoSession::receiveFrame);
    // Queued, so that a failure while sending never calls a handler inside `send`.
    connect(&socket_, &QWebSocket::disconnected, this, &EngineIoSession::onSocketEnded,
            Qt::QueuedConnection);

    QUrl url = address("websocket");
    url.setScheme(server_.scheme() == "https" ? "wss" : "ws");
    socket_.setMaxAllowedIncomingMessageSize(largestMessage);
    socket_.open(url);
}

void EngineIoSession::onSocketEnded()
{
    if (channel_ == Channel::WebSocket)
        return end("The WebSocket has ended");
    channel_ = Channel::Polling;
    advance();
}

void EngineIoSession::end(const QString& reason)
{
    const State last = std::exchange(state_, State::Ended);
    heartbeat_.stop();
    silence_.stop();
    deleteLater();
    if (last == State::Open)
        handlers_.lost(reason);
}

} // namespace vendaro

/*
 * Routes HTTP requests and WebSockets to Engine.IO connections, the HTTP API or voice. Connections
 * are kept in a map by session id: a poll or a socket without an id opens one, and later requests
 * find it by the id from its handshake. A socket with an id upgrades the connection it names. The
 * map keeps a connection alive until its watchdog reports the end, while sockets hold it only
 * weakly.
 */
#include "server/transport/gateway.h"

#include "protocol/text.h"
#include "protocol/voice.h"
#include "server/game_server.h"
#include "server/http_api.h"
#include "server/refusal.h"
#include "server/transport/client_address.h"

namespace vendaro::server {
namespace {

using namespace protocol;

struct Target {
    // For "/a?sid=x" the path is "/a" and the query starts at 3, behind the question mark. Without
    // one, the path is the whole target and the start is cut back to its size, which gives an
    // empty query.
    explicit Target(std::string_view target)
        : path(target.substr(0, target.find('?'))),
          query(target.substr(std::min(path.size() + 1, target.size()))),
          sid(rawField(query, "sid"))
    {
    }

    bool isEngineIo(std::string_view transport) const
    {
        return path == engine_io::path && rawField(query, "EIO") == engine_io::version &&
               rawField(query, "transport") == transport;
    }

    // The order of these three matters, as each is initialised from the ones before it. They are
    // views into the caller's text, which must outlive the target.
    std::string_view path;
    std::string_view query;
    std::string_view sid;
};

/// Hands a WebSocket's frames to its Engine.IO connection for as long as that lasts.
class EngineSocket final : public SocketHandler {
public:
    EngineSocket(const std::shared_ptr<EngineConnection>& connection, Socket& socket)
        : connection_(connection), socket_(socket)
    {
    }

    ~EngineSocket() override
    {
        if (const auto connection = connection_.lock())
            connection->onSocketEnded(socket_);
    }

    void receive(std::string_view frame, FrameKind kind) override
    {
        // Locking also keeps the connection alive during the call. A socket whose connection is
        // gone, or that sends a frame other than text, is closed.
        const auto connection = connection_.lock();
        if (connection && kind == FrameKind::Text)
            connection->receive(socket_, frame);
        else
            socket_.close();
    }

private:
    // Weak, so that an open socket does not hold on to a connection that the gateway has dropped.
    std::weak_ptr<EngineConnection> connection_;
    Socket& socket_;
};

} // namespace

void Gateway::serve(const HttpRequest& request, RateLimit& rate, Responder respond,
                    const std::string& client)
{
    const Target target(request.target);
    // The requests inside a Socket.IO connection are counted by its session.
    const Connection connection = target.isEngineIo("polling") ? find(target.sid) : nullptr;
    // Requests to a known connection are taken before the rate limit. Everything behind them
    // counts, including polls with an unknown session id, which end in the 400 below.
    if (connection && request.method == "GET")
        connection->poll(std::move(respond));
    else if (connection && request.method == "POST")
        respond(connection->post(request.body));
    else if (!rate.admits(server_.scheduler().now()))
        respond(encodeHttpError(429, Refusal::of(tooManyRequests)));
    else if (target.path != engine_io::path)
        respond(serveApi(server_, request, client));
    else if (target.isEngineIo("polling") && target.sid.empty() && request.method == "GET")
        open(nullptr, client)->poll(std::move(respond));
    else
        respond(encodeHttpError(400, "Unknown session, transport or protocol version."));
}

// Voice is told by its path alone. An Engine.IO socket may come without an id, to open a
// connection, or with the id of one that has no socket and no candidate yet.
bool Gateway::admitsSocket(std::string_view address) const
{
    const Target target(address);
    if (!target.isEngineIo("websocket"))
        return target.path == voice::path;
    const Connection connection = find(target.sid);
    return target.sid.empty() || (connection && connection->canUpgrade());
}

std::unique_ptr<SocketHandler> Gateway::accept(std::string_view address, Socket& socket,
                                               const std::string& client)
{
    if (!admitsSocket(address))
        return nullptr;
    const Target target(address);
    if (target.path == voice::path)
        return voice_.accept(socket);
    if (target.sid.empty())
        return std::make_unique<EngineSocket>(open(&socket, client), socket);

    // Cannot be null: admitsSocket has just found this id and seen that it can upgrade.
    const Connection connection = find(target.sid);
    connection->beginUpgrade(socket);
    return std::make_unique<EngineSocket>(connection, socket);
}

std::string Gateway::clientOf(std::string_view peer, std::string_view forwardedFor) const
{
    return clientAddress(peer, forwardedFor, server_.settings().trustForwardedFor);
}

Gateway::Connection Gateway::open(Socket* socket, const std::string& client)
{
    const std::string sid = server_.ids().id();
    // The callback has its own copy of the id, as it runs long after this call. Erasing the entry
    // gives up the map's share in the connection, which destroys it once nobody else holds one.
    return connections_[sid] = std::make_shared<EngineConnection>(
               server_, sid, socket, [this, sid] { connections_.erase(sid); }, client);
}

Gateway::Connection Gateway::find(std::string_view sid) const
{
    const auto found = connections_.find(std::string(sid));
    return found == connections_.end() ? nullptr : found->second;
}

} // namespace vendaro::server

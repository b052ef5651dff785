#pragma once

#include "protocol/http_requests.h"
#include "server/transport/engine_connection.h"
#include "server/transport/voice_relay.h"

#include <memory>
#include <unordered_map>

namespace vendaro::server {

/// Routes HTTP requests and WebSockets to Socket.IO, the voice relay and the home screen's API,
/// without knowing where they come from. It must outlive the handlers that it makes.
class Gateway {
public:
    explicit Gateway(GameServer& server) : server_(server), voice_(server) {}

    /// Calls `respond` once, at once or when a long poll ends. `rate` belongs to the connection
    /// that carried the request, and `client` is the address that it came from.
    void serve(const protocol::HttpRequest& request, RateLimit& rate, Responder respond,
               const std::string& client = {});

    /// Whether a WebSocket may be opened at `target`.
    bool admitsSocket(std::string_view target) const;

    /// The handler of a WebSocket that has been opened, or none if it is not admitted.
    std::unique_ptr<SocketHandler> accept(std::string_view target, Socket& socket,
                                          const std::string& client = {});

    /// The address that a request counts for: see `clientAddress`.
    std::string clientOf(std::string_view peer, std::string_view forwardedFor) const;

    /// Ends every Socket.IO connection.
    void closeAll() { connections_.clear(); }

private:
    using Connection = std::shared_ptr<EngineConnection>;

    Connection open(Socket* socket, const std::string& client);
    Connection find(std::string_view sid) const;

    GameServer& server_;
    VoiceRelay voice_;
    std::unordered_map<std::string, Connection> connections_; ///< By Engine.IO session id.
};

} // namespace vendaro::server

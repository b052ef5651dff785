#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vendaro::server {

class GameServer;

/// Serves `server` on one port, on the calling thread, until SIGTERM or SIGINT. Calls `listening`
/// with the address once connections are taken. Throws std::runtime_error when it cannot listen.
void serveUntilStopped(GameServer& server, const std::string& host, std::uint16_t port,
                       const std::function<void(const std::string& address)>& listening);

} // namespace vendaro::server

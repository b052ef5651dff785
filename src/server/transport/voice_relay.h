#pragma once

#include "common/seat.h"
#include "server/transport/socket.h"

#include <map>
#include <memory>
#include <string>

namespace vendaro::server {

class GameServer;

/// Passes Opus packets between the members of a running private room, as protocol/voice.h lays
/// down. It must outlive the handlers that it makes.
class VoiceRelay {
public:
    explicit VoiceRelay(GameServer& server) : server_(server) {}

    /// The handler of a WebSocket that was opened on the voice path.
    std::unique_ptr<SocketHandler> accept(Socket& socket);

private:
    class Line;

    /// A room's id and a seat in it.
    using Address = std::pair<std::string, Seat>;

    GameServer& server_;
    std::map<Address, Line*> lines_;
};

} // namespace vendaro::server

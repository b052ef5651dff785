#pragma once

#include "protocol/requests.h"
#include "server/link.h"
#include "server/rate_limit.h"
#include "server/rooms/lobby.h"

namespace vendaro::server {

class GameServer;

/// One device's Socket.IO connection: takes its requests and answers them. Destroying the session
/// is a dropped connection, which keeps the seat.
class Session {
public:
    /// Sends the Socket.IO connect packet. `link` must outlive the session. `client` is the
    /// device's network address.
    Session(GameServer& server, Link& link, std::string client = {});
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    /// Takes one Socket.IO packet, and sends the answer and then the events that are due.
    void receive(std::string_view packet);

    /// Whether this is the connection of a room's member.
    bool isSeated() const { return place().has_value(); }

private:
    protocol::Answer respond(std::string_view body);

    protocol::Answer handle(const protocol::PlayerConnect& request);
    protocol::Answer handle(const protocol::JoinRoom& request);
    protocol::Answer handle(const protocol::AppInForeground& request);
    protocol::Answer handle(const protocol::PlayerReconnect& request);
    protocol::Answer handle(const protocol::GetRoomConfiguration& request);
    protocol::Answer handle(const protocol::PlayerBankrupt& request);
    protocol::Answer handle(const protocol::SendMessage& request);
    protocol::Answer handle(const protocol::GetPlayerScoreInfo& request);
    protocol::Answer handle(const protocol::AppInBackground& request);
    protocol::Answer handle(const protocol::QuitGame& request);

    /// Every other request is the game's.
    template <class GameRequest>
    protocol::Answer handle(const GameRequest& request);

    std::optional<Place> place() const;
    Place requirePlace() const;
    Place requireGame() const;
    Place rejoin(const std::string& roomId, std::string_view secretId);

    GameServer& server_;
    Link& link_;
    std::string client_;
    RateLimit rate_ = requestsPerConnection;
    std::optional<PlayerKey> player_;
};

} // namespace vendaro::server

#pragma once

#include "protocol/engine_io.h"
#include "protocol/http_answers.h"
#include "server/session.h"
#include "server/transport/socket.h"

#include <functional>
#include <vector>

namespace vendaro::server {

/// Sends the answer to one HTTP request, now or later. It never calls back before it returns.
using Responder = std::function<void(protocol::HttpResponse)>;

/// One Engine.IO connection under a Session: the heartbeat, and delivery by long polls until a
/// WebSocket takes over.
class EngineConnection final : private Link {
public:
    /// Sends the handshake, on `socket` if the device began with one. `ended` is called from the
    /// scheduler once the connection is over, and must destroy it. `client` is the address of the
    /// device that opened it.
    EngineConnection(GameServer& server, const std::string& sid, Socket* socket,
                     std::function<void()> ended, std::string client = {});
    ~EngineConnection();

    /// A GET, which is held until there is something to send.
    void poll(Responder respond);

    /// A POST with packets.
    protocol::HttpResponse post(std::string_view payload);

    bool canUpgrade() const { return !closed_ && !socket_ && !candidate_; }

    /// Takes a WebSocket for the device to try out and then upgrade to.
    void beginUpgrade(Socket& socket);

    void receive(Socket& socket, std::string_view frame);
    void onSocketEnded(Socket& socket);

    void close() override;

private:
    void send(std::string_view packet) override;
    void transmit(std::string packet);
    void handle(protocol::engine_io::Packet packet);
    void handleCandidate(protocol::engine_io::Packet packet);
    void answerPoll();
    void watch();

    Scheduler& scheduler_;
    std::function<void()> ended_;
    Socket* socket_;
    Socket* candidate_ = nullptr;
    Responder poll_;
    std::vector<std::string> queue_; ///< For the next poll.
    std::size_t queuedBytes_ = 0;
    bool probed_ = false;
    bool closed_ = false;
    Time lastHeard_;
    Time lastSeated_;
    Time upgradeBegan_{};
    Timer watchdog_;
    std::optional<Session> session_;
};

} // namespace vendaro::server

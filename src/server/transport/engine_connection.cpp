/*
 * Carries a session's packets over long polls or a WebSocket. Outgoing packets pass through
 * transmit, which sends them on the socket if there is one and otherwise queues them for a poll.
 * An upgrade starts with a candidate socket, which is probed while polling goes on and then takes
 * over the queue. Closing only marks the connection and wakes the watchdog, which reports the end
 * from the scheduler, so that the object is not destroyed inside a call of its own.
 */
#include "server/transport/engine_connection.h"

#include "server/game_server.h"

#include <utility>

namespace vendaro::server {
namespace {

namespace engine_io = protocol::engine_io;
using engine_io::Type;

constexpr Duration pingInterval = 10s;
constexpr Duration pingTimeout = 10s;
constexpr Duration upgradeTimeout = 10s;

/// A device joins a room as soon as it connects, so a connection without a seat is of no use.
constexpr Duration longestWithoutSeat = 2min;

constexpr Duration watchInterval = 5s;

constexpr std::string_view plainText = "text/plain; charset=UTF-8";

} // namespace

EngineConnection::EngineConnection(GameServer& server, const std::string& sid, Socket* socket,
                                   std::function<void()> ended, std::string client)
    : scheduler_(server.scheduler()), ended_(std::move(ended)), socket_(socket),
      lastHeard_(scheduler_.now()), lastSeated_(lastHeard_),
      watchdog_(scheduler_, [this] { watch(); })
{
    watchdog_.setIn(watchInterval);
    transmit(engine_io::encode(
        Type::Open,
        engine_io::encodeHandshake({sid, !socket, static_cast<int>(pingInterval.count()),
                                    static_cast<int>(pingTimeout.count())})));
    // Created after the handshake is transmitted, because the session sends its own connect packet
    // at once and the device must get the handshake first. Without a socket both wait in the queue
    // for the first poll.
    Link& link = *this;
    session_.emplace(server, link, std::move(client));
}

EngineConnection::~EngineConnection()
{
    close();
}

void EngineConnection::poll(Responder respond)
{
    // One poll is held at a time. A second one is refused and ends the connection, which answers
    // the held poll with the close packet. A poll after the upgrade is refused without harm to the
    // socket.
    if (closed_ || socket_ || poll_) {
        respond(protocol::encodeHttpError(400, "This connection takes no poll now."));
        if (poll_)
            close();
        return;
    }
    poll_ = std::move(respond);
    // The device upgrades only once no poll of its own is under way.
    if (probed_ && queue_.empty())
        queue_.push_back(engine_io::encode(Type::Noop));
    answerPoll();
}

protocol::HttpResponse EngineConnection::post(std::string_view payload)
{
    const auto packets = engine_io::decodePayload(payload);
    if (closed_ || !packets) {
        close();
        return protocol::encodeHttpError(400, "These packets cannot be taken.");
    }
    // A packet may close the connection, and those behind it in the same payload are then dropped.
    for (const engine_io::Packet& packet : *packets)
        if (!closed_)
            handle(packet);
    return {200, "ok", plainText};
}

void EngineConnection::beginUpgrade(Socket& socket)
{
    candidate_ = &socket;
    upgradeBegan_ = scheduler_.now();
}

void EngineConnection::receive(Socket& socket, std::string_view frame)
{
    const auto packet = engine_io::decode(frame);
    if (!packet)
        socket.close();
    else if (&socket == socket_)
        handle(*packet);
    else if (&socket == candidate_)
        handleCandidate(*packet);
}

// Losing the candidate only calls off the upgrade, and polling goes on. Losing the socket in use
// ends the connection.
void EngineConnection::onSocketEnded(Socket& socket)
{
    if (&socket == candidate_) {
        candidate_ = nullptr;
        probed_ = false;
    } else if (&socket == socket_) {
        socket_ = nullptr;
        close();
    }
}

void EngineConnection::close()
{
    if (std::exchange(closed_, true))
        return;
    // Each pointer is cleared before its socket is closed, so that onSocketEnded no longer
    // recognises that socket.
    for (Socket** socket : {&socket_, &candidate_})
        if (*socket)
            std::exchange(*socket, nullptr)->close();
    // Queued directly, since transmit drops everything once closed_ is set.
    queue_.push_back(engine_io::encode(Type::Close));
    answerPoll();
    // The session may be the caller, so it ends a moment later.
    watchdog_.setIn(0ms);
}

void EngineConnection::send(std::string_view packet)
{
    transmit(engine_io::encode(Type::Message, packet));
}

void EngineConnection::transmit(std::string packet)
{
    if (closed_)
        return;
    if (socket_) {
        socket_->send(std::move(packet), FrameKind::Text);
        return;
    }
    queuedBytes_ += packet.size();
    queue_.push_back(std::move(packet));
    // A held poll takes the queue at once and sets the count back to 0, so the limit below is
    // reached only by a device that does not fetch its packets.
    answerPoll();
    if (queuedBytes_ > largestBacklog)
        close();
}

void EngineConnection::handle(engine_io::Packet packet)
{
    lastHeard_ = scheduler_.now();
    if (packet.type == Type::Message)
        session_->receive(packet.data);
    else if (packet.type == Type::Ping)
        transmit(engine_io::encode(Type::Pong, packet.data));
    else if (packet.type == Type::Close)
        close();
}

void EngineConnection::handleCandidate(engine_io::Packet packet)
{
    if (packet.type == Type::Ping && packet.data == engine_io::probe) {
        probed_ = true;
        candidate_->send(engine_io::encode(Type::Pong, engine_io::probe), FrameKind::Text);
    } else if (packet.type == Type::Upgrade) {
        // The socket must be in place before the queue is emptied: transmit then sends the waiting
        // packets on it, in their order, instead of queueing them again.
        socket_ = std::exchange(candidate_, nullptr);
        for (std::string& waiting : std::exchange(queue_, {}))
            transmit(std::move(waiting));
    } else {
        candidate_->close();
        return;
    }
    // A held poll means that the queue is empty, so a packet that says nothing is needed to
    // release it. After the probe, this lets the device finish polling and upgrade.
    if (poll_) {
        queue_.push_back(engine_io::encode(Type::Noop));
        answerPoll();
    }
}

void EngineConnection::answerPoll()
{
    if (!poll_ || queue_.empty())
        return;
    std::string payload;
    for (const std::string& packet : std::exchange(queue_, {}))
        engine_io::appendToPayload(payload, packet);
    queuedBytes_ = 0;
    // poll_ is emptied before the call, so the same request cannot be answered twice.
    std::exchange(poll_, nullptr)({200, std::move(payload), plainText});
}

void EngineConnection::watch()
{
    if (closed_) {
        // Moved out of the member first, because the call destroys this object and the function
        // with it. Nothing here may be touched afterwards.
        std::exchange(ended_, nullptr)();
        return;
    }
    const Time now = scheduler_.now();
    watchdog_.setIn(watchInterval);
    if (session_->isSeated())
        lastSeated_ = now;
    if (candidate_ && now - upgradeBegan_ > upgradeTimeout)
        candidate_->close();
    // A device last heard at 0 s is still kept at 20 s, as the limit must be exceeded, and is
    // closed by the next look, at about 25 s. The time without a seat counts from the last look
    // that found one.
    if (now - lastHeard_ > pingInterval + pingTimeout || now - lastSeated_ > longestWithoutSeat)
        close();
}

} // namespace vendaro::server

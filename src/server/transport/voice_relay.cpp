/*
 * Relays sound between the seats of one room, with a Line for each WebSocket. A line's first text
 * frame is its hello; once greet accepts it, the line stands in the relay's shared map under its
 * room and seat, and its binary frames go to the room's other lines. The map holds plain pointers,
 * so a line takes itself out when it is destroyed.
 */
#include "server/transport/voice_relay.h"

#include "protocol/voice.h"
#include "server/game_server.h"
#include "server/rate_limit.h"

#include <utility>

namespace vendaro::server {
namespace {

namespace voice = protocol::voice;

/// A line must have said hello by its first check, and still be a member at every later one.
constexpr Duration checkInterval = 5s;

/// Sound that would arrive late is better dropped.
constexpr std::size_t largestVoiceBacklog = 8 * 1024;

} // namespace

class VoiceRelay::Line final : public SocketHandler {
public:
    Line(VoiceRelay& relay, Socket& socket)
        : relay_(relay), socket_(socket), check_(relay.server_.scheduler(), [this] { check(); })
    {
        check_.setIn(checkInterval);
    }

    ~Line() override
    {
        if (address_)
            relay_.lines_.erase(*address_);
    }

    void receive(std::string_view frame, FrameKind kind) override
    {
        // Text after the hello, sound before it and a packet that is too large all end the
        // connection. An empty packet, or one above the rate, is dropped and the line stays open.
        const bool isSound = kind == FrameKind::Binary && frame.size() <= voice::largestPacket;
        if (!address_ && kind == FrameKind::Text)
            greet(frame);
        else if (!isSound || !isMember())
            socket_.close();
        else if (!frame.empty() && rate_.admits(relay_.server_.scheduler().now()))
            broadcast(frame);
    }

private:
    void greet(std::string_view frame)
    {
        const auto hello = voice::decodeHello(frame);
        const auto place = hello
                               ? relay_.server_.lobby().authenticate(hello->roomId, hello->playerId)
                               : std::nullopt;
        if (!place || !place->room->terms().privateCode || !place->room->game()) {
            socket_.close();
            return;
        }
        address_ = {hello->roomId, place->seat};
        // A seat has one line at most, and the newest hello wins. The former line must lose its
        // address first, or its destructor would erase the entry that now belongs to this line.
        if (Line* const former = std::exchange(relay_.lines_[*address_], this)) {
            former->address_.reset();
            former->socket_.close();
        }
        socket_.send(std::string(voice::welcome), FrameKind::Text);
    }

    void broadcast(std::string_view opus)
    {
        const auto& [roomId, seat] = *address_;
        const std::string frame = voice::encodeFrame({seat.index(), opus});
        // The map sorts by room and then by seat, so a room's lines are adjacent and the loop can
        // stop at the next room. This needs Seat() to sort no later than any seat in use.
        for (auto entry = relay_.lines_.lower_bound({roomId, Seat()});
             entry != relay_.lines_.end() && entry->first.first == roomId; ++entry) {
            const Line& other = *entry->second;
            if (&other != this && other.isMember() && other.socket_.backlog() < largestVoiceBacklog)
                other.socket_.send(frame, FrameKind::Binary);
        }
    }

    bool isMember() const
    {
        const Room* const room =
            address_ ? relay_.server_.lobby().findRoom(address_->first) : nullptr;
        return room && room->isActive(address_->second);
    }

    void check()
    {
        if (isMember())
            check_.setIn(checkInterval);
        else
            socket_.close();
    }

    VoiceRelay& relay_;
    Socket& socket_;
    std::optional<Address> address_;
    RateLimit rate_{voice::packetsPerSecond, voice::packetsPerSecond};
    Timer check_;
};

std::unique_ptr<SocketHandler> VoiceRelay::accept(Socket& socket)
{
    return std::make_unique<Line>(*this, socket);
}

} // namespace vendaro::server

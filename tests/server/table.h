/*
 * Lets a test play whole matches against a server in the same process, with time under its
 * control. A client encodes requests into its session, and the server's packets return through
 * send(), where acknowledgements and events part ways. The table owns the clock, the server and
 * the clients, and finds the holder's client by seat index, so clients must be connected in seat
 * order. The room exists only after start(), which state() and all that builds on it depend on.
 */
#pragma once

#include "protocol/events.h"
#include "protocol/socket_io.h"
#include "protocol/text.h"
#include "server/game_server.h"
#include "server/session.h"

#include <gmock/gmock.h>

#include <deque>

namespace vendaro::server {

/// A device as the server sees it, which keeps what it is sent.
class Client : public Link {
public:
    Client(GameServer& server, std::string name) : name(std::move(name)), server_(server)
    {
        // Done in the body, when every member exists, because the session is given this object as
        // its link.
        redial();
    }

    // Replaces the session but keeps the events, the read position and the last answer, so a test
    // can compare what came before and after.
    void redial() { session.emplace(server_, *this); }

    /// The answer, or the reason for the refusal.
    template <class Request>
    protocol::Result<typename Request::Answer> ask(const Request& request)
    {
        // The id asks for an acknowledgement. It has to arrive while the packet is being handled,
        // since answer_ is decoded right after.
        sendPacket(protocol::encodeRequest(request), 0);
        return protocol::decodeAnswer<typename Request::Answer>(answer_);
    }

    void pass(bool isEmpty = false)
    {
        // Without an id no acknowledgement is asked for, so the effect of passing shows only in
        // the events and the state.
        sendPacket(protocol::encodeRequest(protocol::PassTurn{isEmpty}), {});
    }

    void sendPacket(const std::string& body, std::optional<int> id)
    {
        session->receive(protocol::socket_io::encode({protocol::socket_io::Type::Event, id, body}));
    }

    /// The names of the events that have come since the last call.
    std::vector<std::string_view> heard()
    {
        // The names are static members of the event types, so the views stay valid when events_
        // grows.
        std::vector<std::string_view> names;
        for (; read_ < events_.size(); ++read_)
            names.push_back(
                std::visit([](const auto& event) { return event.event; }, events_[read_]));
        return names;
    }

    template <class Event>
    Event last() const
    {
        for (auto event = events_.rbegin(); event != events_.rend(); ++event)
            if (const auto* found = std::get_if<Event>(&*event))
                return *found;
        // Marks the test as failed but lets it go on with a default event, so an event type must
        // be default constructible.
        ADD_FAILURE() << name << " has had no " << Event::event;
        return {};
    }

    std::string name;
    std::string secretId;
    std::string everythingReceived;
    std::optional<Session> session;

private:
    void send(std::string_view text) override
    {
        using protocol::socket_io::Type;
        everythingReceived += text;
        const auto packet = protocol::socket_io::decode(text);
        if (packet->type == Type::Ack)
            answer_ = packet->body;
        else if (packet->type == Type::Event)
            events_.push_back(*protocol::decodeEvent(packet->body));
    }

    void close() override {}

    GameServer& server_;
    std::string answer_;
    std::vector<protocol::Event> events_;
    std::size_t read_ = 0;
};

/// A server on a manual clock.
struct Table : testing::Test {
    static constexpr int fee = entryFees[0];

    Client& connect(const std::string& name, int coins = 50000)
    {
        Client& client = clients.emplace_back(server, name);
        client.secretId = client
                              .ask(protocol::PlayerConnect{.name = name,
                                                           .deviceId = "device-of-" + name,
                                                           .meta = protocol::encodeMeta(coins)})
                              ->_id;
        return client;
    }

    /// Starts a match on the first board, and lets the countdown pass.
    void start(int seatCount)
    {
        // Each join overwrites roomId, so the match must bring all of them into one room.
        for (int seat = 0; seat < seatCount; ++seat)
            roomId = connect("player" + std::to_string(seat))
                         .ask(protocol::JoinRoom{.roomSize = seatCount, .boardCountry = "world"})
                         ->_id;
        settle();
    }

    void wait(Duration time)
    {
        // Moves in whole steps of 50 ms and may overshoot: 120 ms become 150.
        for (const Time end = now + time; now < end; server.advance())
            now += 50ms;
    }

    /// Lets every pending event go out, and forgets what was heard.
    void settle()
    {
        wait(8s);
        for (Client& client : clients)
            client.heard();
    }

    /// The holder rolls, buys the square if `buys` is set, and passes.
    void playTurn(int die, bool buys = false)
    {
        Client& holder = clients[state().holder.index()];
        ASSERT_TRUE(holder.ask(protocol::RollDice{die}));
        // The position is read after the roll, so it is the square just landed on. Without `buys`
        // no request is sent.
        ASSERT_TRUE(!buys ||
                    holder.ask(protocol::BuyCity{state().standings[state().holder].position}));
        holder.pass();
        settle();
    }

    const GameState& state() const { return *server.gameState(roomId); }
    int money(int seat) const { return state().money(Seat::fromIndex(seat)); }
    int coins(const Client& client)
    {
        return server.profiles().findBySecret(client.secretId)->coins;
    }

    // The order matters: the server's clock reads `now`, and the clients' sessions refer to the
    // server, so clients are destroyed first and `now` outlives both.
    Time now{};
    GameServer server{{.seed = 1}, [this] { return now; }};
    std::deque<Client> clients;
    std::string roomId;
};

} // namespace vendaro::server

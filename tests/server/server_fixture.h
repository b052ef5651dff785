#pragma once

#include "protocol/events.h"
#include "protocol/requests.h"
#include "protocol/socket_io.h"
#include "server/game_server.h"
#include "server/session.h"

#include <gmock/gmock.h>

#include <deque>
#include <filesystem>

namespace vendaro::server::test {

using namespace protocol;
using Names = std::vector<std::string_view>;

/// A scripted device, which keeps what it hears.
class Device final : private Link {
public:
    /// `client` is the network address that the device connects from.
    explicit Device(GameServer& server, std::string client = {})
        : server_(server), client_(std::move(client))
    {
        reconnect();
    }

    void drop() { session_.reset(); }
    void reconnect();

    template <class R>
    Result<typename R::Answer> ask(const R& request)
    {
        return decodeAnswer<typename R::Answer>(exchange(request));
    }

    /// Sends a request and returns the body of its acknowledgement.
    std::string exchange(const Request& request);

    /// Fails the test unless the request is accepted.
    void does(const Request& request);

    /// Comes back on a new connection, and says whether the game has started.
    Result<ForegroundAnswer> rejoin();

    /// The names of the events since the last call.
    Names heard();

    /// The latest event of this type.
    template <class E>
    E last() const
    {
        for (auto event = events_.rbegin(); event != events_.rend(); ++event)
            if (const E* found = std::get_if<E>(&*event))
                return *found;
        throw std::logic_error("no " + std::string(E::event) + " has arrived");
    }

    std::string playerId;
    std::string roomId;
    std::string transcript; ///< Every packet received.
    bool toldToClose = false;

private:
    void send(std::string_view text) override;
    void close() override { toldToClose = true; }

    GameServer& server_;
    std::string client_;
    std::vector<Event> events_;
    std::size_t reported_ = 0;
    std::string answer_;
    std::optional<Session> session_;
};

/// A folder that is the test's alone, also beside other runs of the suite, removed with it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    /// The path of a file in the folder.
    std::string file(std::string_view name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

/// A server on a manual clock, with a turn time of 30 s.
class ServerTest : public testing::Test {
protected:
    static constexpr Duration turnDeadline = 63s;
    static constexpr int fee = entryFees[0];

    void wait(Duration duration);

    /// A new device whose player the server has accepted.
    Device& connect(const std::string& name, int coins = 50'000, const std::string& client = {});

    /// Joins a room, by default a match on the first board.
    Result<RoomObject> join(Device& device, int size, bool isPrivate = false,
                            std::optional<std::string> code = {}, const char* board = "world");

    /// Fills a room with devices 0 to `seats` - 1, and waits until they show the board.
    void start(int seats, bool isPrivate = false);

    /// Rolls for the holder, lets `then` act, presses Done and waits for the next turn.
    void playTurn(int die, const std::vector<Request>& then = {});

    /// Fails the test unless the request is refused with a reason and nothing changes or is sent.
    void expectRefused(Device& device, const Request& request);

    void forgetEvents();
    int coinsOf(const Device& device);

    const GameState& state() const { return *server.gameState(devices.front().roomId); }
    int money(int seat) const { return state().money(Seat::fromIndex(seat)); }
    int holder() const { return state().holder.index(); }

    /// The game's state for setting a scene.
    GameState& rig() { return const_cast<GameState&>(state()); }
    void setMoney(int seat, int amount) { rig().ledger.scoreArr[Seat::fromIndex(seat)] = amount; }
    void place(int seat, Square square)
    {
        rig().standings[Seat::fromIndex(seat)].position = square;
    }
    void give(int seat, Square square);

    Time now = 1h;
    // Every device of a test connects from the same address.
    GameServer server{{.newProfilesAllowed = 1000, .seed = 1}, [this] { return now; }};
    std::deque<Device> devices;
};

} // namespace vendaro::server::test

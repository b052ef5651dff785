// Lets five devices send the server any requests in any order, drop, rejoin and wait. The server
// must send only what a device accepts, keep its games consistent and its secrets, change nothing
// when it refuses, end every game, and neither make nor lose a coin.

#include "check.h"
#include "common/resource_manager.h"
#include "protocol/socket_io.h"
#include "protocol/text.h"
#include "rules/holdings.h"
#include "rules/pairs.h"
#include "rules/transfers.h"
#include "server/game_server.h"
#include "server/session.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <deque>

namespace {

using namespace vendaro;
using namespace vendaro::protocol;
using namespace vendaro::server;

// One more than the four seats of the largest match that join() asks for, so there can be a device
// left over.
constexpr int deviceCount = 5;
// Each device names this sum when it connects, and finish() expects five times it, 35,000, however
// it was shared out.
constexpr int openingCoins = 7'000;

/// The server's log, which only a failing database writes to.
void forbidLogging(std::string_view line)
{
    check(false, line);
}

// The far end of a session. ask() gets its answer from send(), which the server calls with the
// acknowledgement while receive() is still running.
struct Device final : Link {
    void send(std::string_view text) override
    {
        const auto packet = socket_io::decode(text);
        if (packet->type == socket_io::Type::Ack)
            answer = packet->body;
        if (packet->type != socket_io::Type::Event)
            return;
        check(static_cast<bool>(decodeEvent(packet->body)), "a device accepts every event");
        // The whole packet is searched, not single fields, so an id is found wherever it was put.
        // The list is empty until all the devices have connected, as their ids are not known
        // before.
        for (const std::string& secret : forbidden)
            check(text.find(secret) == std::string_view::npos, "secrets are kept");
    }

    void close() override {}

    std::string ask(std::string_view body)
    {
        session->receive(socket_io::encode({socket_io::Type::Event, 0, body}));
        return answer;
    }

    std::string name;
    std::string playerId;
    RoomObject room;
    std::vector<std::string> forbidden;
    std::string answer;
    // Optional so that emplace can end the old session and start another on the same device, as a
    // dropped connection does.
    std::optional<Session> session;
};

class Run {
public:
    explicit Run(FuzzedDataProvider& input) : input_(input)
    {
        for (int number = 0; number < deviceCount; ++number) {
            Device& device = devices_.emplace_back();
            device.name = std::to_string(number);
            connect(device);
        }
        for (Device& device : devices_)
            for (const Device& other : devices_)
                if (&other != &device)
                    device.forbidden.push_back(other.playerId);

        // Most runs begin in a game, which chance alone would seldom reach.
        const int seats = 2 * pick(0, 2);
        for (int seat = 0; seat < seats; ++seat)
            join(devices_[seat], {seats, false, {}, "world"});
        if (const GameState* state = server_.gameState(devices_[0].room._id))
            dealPairs(const_cast<GameState&>(*state));
    }

    void step()
    {
        Device& device = actor();
        switch (pick(0, 31)) {
        case 0: wait(pick(0, 70) * 1s); break;
        case 1:
        case 6:
        case 7:
        case 8: wait(3s); break;
        case 2: join(device); break;
        case 3: connect(device); break;
        case 4:
            // Unlike connect(), this sends no PlayerConnect: the new session has to find its game
            // from the room and player ids.
            device.session.emplace(server_, device);
            device.ask(encodeRequest(AppInForeground{device.room._id, device.playerId}));
            break;
        case 5: device.ask(input_.ConsumeRandomLengthString(100)); break;
        case 9:
        case 10:
        case 11:
        case 12: answerAround(); break;
        default: play(device, request(device)); break;
        }
    }

    void finish()
    {
        for (Device& device : devices_)
            device.session.reset();
        // Nobody is connected any more, so the rooms must end by the passing of time, within 60
        // simulated minutes.
        for (int minute = 0; minute < 60 && server_.lobby().roomCount() > 0; ++minute)
            wait(1min);
        check(server_.lobby().roomCount() == 0, "every room ends");

        int coins = 0;
        for (const Device& device : devices_)
            coins += server_.profiles().findBySecret(device.playerId)->coins;
        check(coins == deviceCount * openingCoins, "coins only change hands");
    }

private:
    int pick(int min, int max) { return input_.ConsumeIntegralInRange(min, max); }

    /// More often than not, the device on turn in the game that the run began with.
    Device& actor()
    {
        // Of the 16 numbers, 5 to 15 choose the player on turn while there is a game, and 0 to 4
        // name a device outright. A seat index serves as a device number because the constructor
        // lets the devices join in order.
        const int number = pick(0, 3 * deviceCount);
        const GameState* const state = server_.gameState(devices_[0].room._id);
        return devices_[state && number >= deviceCount ? state->holder.index()
                                                       : number % deviceCount];
    }

    void wait(Duration time)
    {
        // Time moves a second at a time with an advance after each, so wait(3s) gives the server
        // three chances to act on its timers, not one jump.
        for (const Time end = now_ + time; now_ < end; server_.advance())
            now_ += 1s;
    }

    void connect(Device& device)
    {
        device.session.emplace(server_, device);
        const PlayerConnect request{.deviceId = device.name, .meta = encodeMeta(openingCoins)};
        device.playerId = decodeAnswer<PlayerDetail>(device.ask(encodeRequest(request)))->_id;
    }

    void join(Device& device)
    {
        // Two or four seats, private one time in four, with the code of some device's latest room.
        // 7 / 7 is 1 and the lower picks give 0, so the second board key comes once in eight.
        join(device, {2 * pick(1, 2), pick(0, 3) == 3,
                      devices_[pick(0, deviceCount - 1)].room.privateRoomCode,
                      std::string(ResourceManager::BOARD_KEYS[pick(0, 7) / 7])});
    }

    static void join(Device& device, const JoinRoom& request)
    {
        if (const auto room = decodeAnswer<RoomObject>(device.ask(encodeRequest(request))))
            device.room = *room;
    }

    /// Hands out some colour pairs, which take too many turns to collect.
    void dealPairs(GameState& state)
    {
        // A seat index without a standing leaves the pair as it was; in a game of two that is any
        // index from 2 up.
        for (const CityColor color : pairColors)
            if (const Seat seat = Seat::fromIndex(pick(0, maxSeats)); state.standings.has(seat))
                for (const Square square : rules::getCityIndexArrayByColor(state.board, color))
                    rules::acquire(state.board, state.ledger, seat, square);
    }

    /// Every device answers the latest offer and auction, whether it was asked or not.
    void answerAround()
    {
        const GameState* const state = server_.gameState(devices_[0].room._id);
        if (!state)
            return;
        // Read before the loop, because the first answers may pass the turn or end the game, and
        // all the devices must answer the same question.
        const int buyer = state->holder.index();
        const Square landed = state->standings[state->holder].position;
        for (Device& device : devices_) {
            play(device,
                 SendTradeDecision{offer_.cityIndex, offer_.offerAmount, buyer, pick(0, 2) > 0});
            // bid_ is shared and does not fall, and a fold raises it too: after 100, picks of 30
            // and 0 give 130 and 130.
            play(device, SendBid{pick(0, 2) > 0 ? "bid" : "fold", landed, bid_ += pick(0, 50)});
        }
    }

    void play(Device& device, const Request& request)
    {
        const GameState* state = server_.gameState(device.room._id);
        // A copy, since the request may change the state in place; the pointer is fetched again
        // afterwards in case the room has ended.
        const std::optional<GameState> before = state ? std::optional(*state) : std::nullopt;
        const bool accepted{decodeAnswer<Accepted>(device.ask(encodeRequest(request)))};

        state = server_.gameState(device.room._id);
        if (!state)
            return;
        check(accepted || *state == before, "a refused request changes nothing");
        const auto fault = rules::findInconsistency(state->board, state->ledger);
        check(!fault, fault.value_or(""));
        // A player with 100 may not end at -1, and one at -50 may not fall to -51, unless the
        // request changed hasRolled. A refused request passes, having been compared above.
        for (const Seat seat : state->ledger.seats())
            check(!accepted || state->money(seat) >= std::min(0, before->money(seat)) ||
                      state->hasRolled != before->hasRolled,
                  "only a roll leads into debt");
    }

    /// Leans towards values that the game may accept.
    Request request(const Device& device)
    {
        const GameState* const state = server_.gameState(device.room._id);
        const Square landed = state ? state->standings[state->holder].position : 0;
        const auto square = [&] { return pick(0, 1) ? pick(0, squareCount) : landed; };
        // Gives 401, 801 and so on up to 6001, or 1 when either factor is 0, which is 17 times in
        // 32.
        const auto amount = [&] { return pick(0, 15) * pick(0, 1) * 400 + 1; };
        switch (pick(0, 19)) {
        case 0:
        case 1: return RollDice{pick(1, 6)};
        case 2:
        case 3: return PassTurn{false};
        case 4: return PassTurn{true};
        case 5: return BuyCity{square()};
        case 6: return MortgageCity{square()};
        case 7: return RedeemCity{square()};
        case 8: return BuildHouseHotel{square(), pick(1, 4)};
        case 9: return SellHouseHotel{square(), pick(1, 4)};
        // The assignment also keeps the offer in offer_, where answerAround() finds it.
        case 10: return offer_ = {pick(0, squareCount), amount()};
        case 11: return SendTradeDecision{square(), amount(), pick(0, 3), pick(0, 1) == 0};
        case 12: return InitiateAuction{square()};
        case 13: return SendBid{"bid", square(), amount()};
        case 14: return SendBid{"fold", square()};
        case 15: return pick(0, 3) == 3 ? Request(PlayerBankrupt{}) : AppInBackground{};
        case 16: return pick(0, 3) == 3 ? Request(QuitGame{}) : BuyCity{landed};
        case 17: return SendMessage{pick(0, 3), input_.ConsumeRandomLengthString(8)};
        case 18: return PlayerReconnect{device.room._id, device.playerId};
        default:
            return pick(0, 1) ? Request(GetRoomConfiguration{})
                              : GetPlayerScoreInfo{device.playerId};
        }
    }

    FuzzedDataProvider& input_;
    SendTradeOffer offer_;
    int bid_ = 0;
    // Stands before server_, whose clock reads it.
    Time now_{};
    GameServer server_{{.newProfilesAllowed = 1 << 30, .seed = 1, .log = forbidLogging},
                       [this] { return now_; }};
    // In a deque, emplace_back leaves the earlier devices where they are, and their sessions were
    // made with references to them. Declared after server_, the devices are destroyed before it.
    std::deque<Device> devices_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    Run run(input);
    while (input.remaining_bytes() > 0)
        run.step();
    run.finish();
    return 0;
}

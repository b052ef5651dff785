/*
 * Turns one connection's packets into answers. A packet is decoded, its request passes the rate
 * limit and is dispatched by type to a handle overload, and the result goes back as an
 * acknowledgement. Handlers refuse by throwing, which respond turns into an answer. The session
 * remembers only which player it speaks for, set by PlayerConnect or by rejoin; the seat is looked
 * up in the lobby each time, so a connection that has lost its seat to a newer one notices at its
 * next request.
 */
#include "server/session.h"

#include "protocol/socket_io.h"
#include "protocol/text.h"
#include "server/appearance_rules.h"
#include "server/game_server.h"
#include "server/refusal.h"

namespace vendaro::server {

using namespace protocol;

namespace {

// With 5 wins to a level, 0 to 4 wins are level 1 and the fifth win brings level 2.
constexpr int winsPerLevel = 5;

} // namespace

Session::Session(GameServer& server, Link& link, std::string client)
    : server_(server), link_(link), client_(std::move(client))
{
    link_.send(socket_io::encode({socket_io::Type::Connect}));
}

// A seat that a newer connection has taken over is not found by place, so the late end of an old
// connection leaves the new one bound.
Session::~Session()
{
    if (const auto mine = place())
        mine->room->unbind(mine->seat);
}

void Session::receive(std::string_view text)
{
    // A deadline that has passed holds, however seldom the server is advanced.
    server_.advance();

    const auto packet = socket_io::decode(text);
    if (!packet || packet->type == socket_io::Type::Disconnect) {
        link_.close();
    } else if (packet->type == socket_io::Type::Event) {
        const Answer answer = respond(packet->body);
        // A request without an id is carried out all the same, but its answer, even a refusal, is
        // not sent.
        if (packet->id)
            link_.send(socket_io::encode({socket_io::Type::Ack, packet->id, encodeAnswer(answer)}));
        server_.advance();
    }
}

Answer Session::respond(std::string_view body)
{
    // Comes before decoding, so that unreadable requests are held to the limit as well.
    if (!rate_.admits(server_.scheduler().now()))
        return Refusal::of(tooManyRequests);
    const auto request = decodeRequest(body);
    if (!request)
        return Refusal::of(invalidRequest, request.failure().message);
    try {
        // Types with an overload of their own go there; the others fall to the template, which
        // passes them to the game.
        return std::visit([this](const auto& r) { return handle(r); }, *request);
    } catch (const Refused& refusal) {
        // Both kinds of failure become an answer and the connection goes on. Other exceptions are
        // not caught here.
        return refusal.refusal;
    } catch (const StorageError& error) {
        server_.log(std::string("the database failed: ") + error.what());
        return Refusal::of(storageFailed);
    }
}

// Signs the device in to its profile, or creates one. A connection that holds a seat cannot sign
// in again, so its player cannot change under the room.
Answer Session::handle(const PlayerConnect& request)
{
    const auto coins = decodeMeta(request.meta);
    require(!place(), alreadyInRoom);
    require(!request.deviceId.empty(), noDeviceId);
    require(coins.has_value(), unreadableCoins);

    ProfileStore& profiles = server_.profiles();
    const PlayerIdentification who{request.deviceId, request.facebookId.value_or(""),
                                   request.appleId.value_or("")};
    const auto known = profiles.find(who);
    const Appearance wanted{request.name, request.profilePic, request.countryFlag};
    const std::string& pictureHost = server_.settings().pictureHost;
    const Appearance appearance = known ? checkedAppearance(wanted, pictureHost, {})
                                        : newcomerAppearance(wanted, pictureHost, server_.ids());
    // The coins that the device reports count only for a new profile; a known one is updated with
    // 0. Even so, unreadable coins are refused for both.
    const Player player =
        known ? profiles.update(known->key, appearance, 0).value()
              : server_.createProfile(who, request.platform, appearance, *coins, client_);
    // Set last, so that a refusal or a storage failure above leaves the session with the player it
    // had.
    player_ = player.key;
    return ownDetail(player);
}

Answer Session::handle(const JoinRoom& request)
{
    const auto former = place();
    require(player_.has_value(), notConnected);
    // A former place blocks joining only while its seat is active there.
    require(!former || !former->room->isActive(former->seat), alreadyInRoom);
    const auto [room, seat] = server_.lobby().join(*player_, request, link_, client_);
    return room->describe(seat);
}

// Needs no PlayerConnect first: the room and the secret id are enough for rejoin to identify the
// player, so this also works on a fresh connection.
Answer Session::handle(const AppInForeground& request)
{
    const auto [room, seat] = rejoin(request.roomId, request.playerId);
    // Only a device that was away may have missed its turn; one that never left only asks for
    // more time.
    if (room->comesBack(seat) && room->game())
        room->game()->welcomeBack(seat);
    return ForegroundAnswer{room->game() != nullptr};
}

// Takes the seat over for this connection, then answers with what the game gives to catch up, or
// with the room's description while there is no game.
Answer Session::handle(const PlayerReconnect& request)
{
    const auto [room, seat] = rejoin(request.roomId, request.playerId);
    if (room->game())
        return ReconnectAnswer{room->catchUp(seat)};
    return ReconnectAnswer{room->describe(seat)};
}

Answer Session::handle(const GetRoomConfiguration&)
{
    const auto [room, seat] = requireGame();
    return PlayerConfigurationObject{room->terms().roomId, room->game()->state().holder.index(),
                                     static_cast<float>(room->terms().turnTime.count()),
                                     RosterView(room->roster(), seat).details()};
}

// Has its own overload because the answer tells whether this bankruptcy ended the game, so isOver
// is asked after the move.
Answer Session::handle(const PlayerBankrupt& request)
{
    const auto [room, seat] = requireGame();
    room->game()->play(seat, request);
    return BankruptAnswer{room->game()->isOver()};
}

Answer Session::handle(const SendMessage& request)
{
    const auto [room, seat] = requirePlace();
    room->relay(seat, {request.receiverIndex, withoutHiddenCharacters(request.message)});
    return Accepted{};
}

// The requested id is looked up in the roster as the viewer sees it, and the figures are read from
// the profile store. The ratio is a whole percentage rounded down: 3 wins in 7 games give 42.
// Dividing by at least 1 gives 0 to a player without games.
Answer Session::handle(const GetPlayerScoreInfo& request)
{
    const auto [room, viewer] = requirePlace();
    const auto seat = RosterView(room->roster(), viewer).seatOf(request.playerId);
    require(seat.has_value(), playerNotInRoom);

    const Player player = server_.profiles().get(room->roster()[*seat].player.key);
    return PlayerScoreInfo{.gamePlayed = player.gamesPlayed,
                           .gameWin = player.gamesWon,
                           .level = std::to_string(1 + player.gamesWon / winsPerLevel),
                           .name = player.appearance.name,
                           .profilePic = player.appearance.profilePic,
                           .score = player.coins,
                           .winRatio = 100 * player.gamesWon / std::max(player.gamesPlayed, 1),
                           .worldRank = server_.profiles().rank(player),
                           .countryFlag = player.appearance.countryFlag};
}

Answer Session::handle(const AppInBackground&)
{
    // The deadlines run on: the others should not wait for a player who looks elsewhere.
    const auto [room, seat] = requirePlace();
    room->sendToBackground(seat);
    return Accepted{};
}

Answer Session::handle(const QuitGame&)
{
    server_.lobby().leave(requirePlace());
    return Accepted{};
}

template <class GameRequest>
Answer Session::handle(const GameRequest& request)
{
    const auto [room, seat] = requireGame();
    room->game()->play(seat, request);
    return Accepted{};
}

/// The player's place, unless a newer connection has taken it over.
std::optional<Place> Session::place() const
{
    const auto found = player_ ? server_.lobby().placeOf(*player_) : std::nullopt;
    // The player alone is not enough, since two sessions can speak for the same one. The member's
    // link tells which of them has the seat.
    return found && found->member().link == &link_ ? found : std::nullopt;
}

Place Session::requirePlace() const
{
    const auto mine = place();
    require(mine.has_value(), notInRoom);
    return *mine;
}

Place Session::requireGame() const
{
    const Place mine = requirePlace();
    require(mine.room->game() != nullptr, notStarted);
    return mine;
}

// Binds this connection to the seat that the room and secret id prove. A session that is already
// seated may do so only as the same player; otherwise it would leave its first seat bound to a
// link that now speaks for somebody else.
Place Session::rejoin(const std::string& roomId, std::string_view secretId)
{
    const auto found = server_.lobby().authenticate(roomId, secretId);
    require(found.has_value(), gameGone);
    const PlayerKey key = found->member().player.key;
    require(!place() || player_ == key, alreadyInRoom);

    player_ = key;
    found->room->bind(found->seat, link_);
    return *found;
}

} // namespace vendaro::server

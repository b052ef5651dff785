/*
 * Answers the HTTP requests of the home screen. serveApi decodes a request into a variant, and
 * std::visit picks the serve overload for its type, which works on the profiles or the lobby and
 * encodes the answer. Handlers turn a request down mostly by throwing Refused through require, and
 * serveApi makes the error answer in one place. Checks on the input come before changes to the
 * store, so a request refused by them changes nothing.
 */
#include "server/http_api.h"

#include "common/resource_manager.h"
#include "protocol/text.h"
#include "server/appearance_rules.h"
#include "server/game_server.h"
#include "server/refusal.h"

#include <algorithm>

namespace vendaro::server {
namespace {

using namespace protocol;

constexpr int leaderboardRows = 50;

HttpResponse profileAnswer(const Player& player)
{
    const Appearance& shown = player.appearance;
    return encodeProfile(
        Profile{player.coins, player.secretId, shown.countryFlag, shown.profilePic, shown.name});
}

RankingRow rowOf(const Player& player, int rank)
{
    const Appearance& shown = player.appearance;
    return {std::to_string(player.coins), shown.countryFlag, shown.name, shown.profilePic,
            std::to_string(rank)};
}

std::optional<Player> identify(GameServer& server, const PlayerIdentification& who)
{
    // Throws before the lookup, so an empty device id is refused and not treated as an unknown
    // player.
    require(!who.deviceId.empty(), noDeviceId);
    return server.profiles().find(who);
}

HttpResponse serve(GameServer&, const CheckVersion&)
{
    // Every released version speaks this protocol.
    return encodeVersion({VersionAnswer::current, "Your version is up to date."});
}

HttpResponse serve(GameServer& server, const GetBoardCountries&)
{
    std::vector<BoardCountry> boards;
    boards.reserve(boardCount);
    for (int board = 0; board < boardCount; ++board)
        boards.push_back({std::string(ResourceManager::BOARD_KEYS[board]), entryFees[board],
                          server.lobby().playersOn(board)});
    return encodeBoardCountries(boards);
}

HttpResponse serve(GameServer& server, const GetProfile& request)
{
    const auto player = identify(server, request.player);
    return player ? profileAnswer(*player) : encodeProfile(std::nullopt);
}

HttpResponse serve(GameServer& server, const CreatePlayer& request, const std::string& client)
{
    const auto coins = decodeMeta(request.meta);
    require(coins.has_value(), unreadableCoins);
    // Asking again for a known player returns the existing profile: the coins and appearance sent
    // are ignored, and nothing counts towards the address's quota.
    if (const auto known = identify(server, request.player))
        return profileAnswer(*known);
    const Appearance appearance =
        newcomerAppearance({request.name, request.profilePic, request.countryFlag},
                           server.settings().pictureHost, server.ids());
    return profileAnswer(
        server.createProfile(request.player, request.platform, appearance, *coins, client));
}

HttpResponse serve(GameServer& server, const UpdatePlayer& request)
{
    const int earned = decodeMeta(request.meta).value_or(0);
    // An empty meta means that nothing was earned. One that cannot be decoded gives 0 and is
    // refused, as is a decoded 0 or less.
    require(request.meta.empty() || earned > 0, invalidReward);
    // A credit id is optional, but it must be well formed and come with a reward.
    require(request.creditId.empty() || (isCreditId(request.creditId) && !request.meta.empty()),
            invalidCredit);
    const Appearance changes = checkedAppearance(
        {request.name, request.profilePic, request.countryFlag}, server.settings().pictureHost, {});
    const auto player = server.profiles().findBySecret(request.playerId);
    if (!player)
        return encodeHttpError(404, Refusal::of(noSuchPlayer));
    // More than any reward can only be the coins of signing in, which a profile gets once.
    if (earned > server.settings().largestReward) {
        // With a largest reward of 500, 500 takes the ordinary path below and 501 comes here.
        // Without a grant the request is refused, and never falls through to update.
        const auto granted =
            server.profiles().payGrant(player->key, changes, earned, request.creditId);
        require(granted.has_value(), invalidReward);
        return profileAnswer(*granted);
    }
    const auto updated = server.profiles().update(player->key, changes, earned, request.creditId);
    if (!updated)
        return encodeKeptForTomorrow(Refusal::of(rewardsPaidForToday));
    return profileAnswer(*updated);
}

HttpResponse serve(GameServer& server, const GetLeaderboard& request)
{
    Leaderboard leaderboard;
    if (const auto own = identify(server, request.player))
        leaderboard.own = rowOf(*own, server.profiles().rank(*own));
    // Ranks follow the order of the list from 1 up, so players with equal coins still get
    // different numbers here.
    int rank = 0;
    for (const Player& player : server.profiles().richest(leaderboardRows))
        leaderboard.rows.push_back(rowOf(player, ++rank));
    return encodeLeaderboard(leaderboard);
}

HttpResponse serve(GameServer&, const UnknownRoute&)
{
    return encodeHttpError(404, Refusal::of(noSuchAddress));
}

/// Only the room check and the making of a profile ask where the request came from.
template <class Request>
HttpResponse serve(GameServer& server, const Request& request, const std::string&)
{
    // The overloads that take a client themselves are not templates and win over this one; other
    // requests come through here to their two-argument overload.
    return serve(server, request);
}

HttpResponse serve(GameServer& server, const CheckRoomAvailability& request,
                   const std::string& client)
{
    // The result is not needed: if the call returns without throwing, the room is reported as
    // available.
    server.lobby().privateRoom(request.privateRoomCode, request.roomSize, client);
    return encodeRoomAvailable();
}

} // namespace

HttpResponse serveApi(GameServer& server, const HttpRequest& request, const std::string& client)
{
    const auto decoded = decodeApiRequest(request);
    if (!decoded)
        return encodeHttpError(400, Refusal::of(invalidRequest, decoded.failure().message));
    // Other exceptions pass on to the caller.
    try {
        return std::visit([&](const auto& r) { return serve(server, r, client); }, *decoded);
    } catch (const Refused& refusal) {
        return encodeHttpError(400, refusal.refusal);
    } catch (const StorageError& error) {
        // The details go to the log only; the device just learns that storage failed.
        server.log(std::string("the database failed: ") + error.what());
        return encodeHttpError(503, Refusal::of(storageFailed));
    }
}

} // namespace vendaro::server

#pragma once

#include "server/address_quota.h"
#include "server/id_source.h"
#include "server/profiles/profile_store.h"
#include "server/refusal.h"
#include "server/rooms/lobby.h"

namespace vendaro::server {

/// The game server without a network: profiles and rooms on a clock from outside. Devices reach it
/// through a Session each and through `serveApi`; none of those may outlive it.
///
///     GameServer server({.seed = 1}, [&] { return now; });
///     Session session(server, link);
///     session.receive(R"(20["playerConnect",{...}])");
///     now += 50ms;
///     server.advance();
class GameServer {
public:
    /// Throws StorageError when the database cannot be used.
    GameServer(Settings settings, Clock clock)
        : settings_(std::move(settings)), scheduler_(std::move(clock)), ids_(settings_.seed),
          profiles_(settings_.database, ids_, settings_.pictureHost,
                    {settings_.dailyRewards, settings_.today}),
          lobby_(scheduler_, profiles_, ids_, settings_),
          newProfiles_(settings_.newProfilesAllowed, settings_.newProfileWindow)
    {
    }

    /// Does everything that has come due. Call it whenever the clock has moved on a little.
    void advance() { scheduler_.runDue(); }

    /// The true state of a room's game, or none if there is no such game (any more).
    const GameState* gameState(const std::string& roomId) const
    {
        const Room* const room = lobby_.findRoom(roomId);
        return room && room->game() ? &room->game()->state() : nullptr;
    }

    /// Makes the profile of somebody whom the store does not know, unless the address `client`
    /// has made as many as it may lately: then throws Refused.
    Player createProfile(const protocol::PlayerIdentification& who, std::string_view platform,
                         const Appearance& appearance, int coins, const std::string& client)
    {
        const Time now = scheduler_.now();
        require(newProfiles_.admits(client, now), tooManyProfiles);
        Player player = profiles_.create(who, platform, appearance, coins);
        newProfiles_.count(client, now);
        return player;
    }

    void log(std::string_view line) const { settings_.log(line); }

    const Settings& settings() const { return settings_; }

    Scheduler& scheduler() { return scheduler_; }
    IdSource& ids() { return ids_; }
    ProfileStore& profiles() { return profiles_; }
    Lobby& lobby() { return lobby_; }

private:
    Settings settings_;
    Scheduler scheduler_;
    IdSource ids_;
    ProfileStore profiles_;
    Lobby lobby_;
    AddressQuota newProfiles_;
};

} // namespace vendaro::server

#pragma once

#include <cstdint>
#include <string>

namespace vendaro::server {

/// Names a profile inside the server. It never goes on the wire.
using PlayerKey = std::int64_t;

/// What a player chooses to show of itself.
struct Appearance {
    std::string name;
    std::string profilePic;
    std::string countryFlag;
};

/// A stored profile.
struct Player {
    PlayerKey key = 0;
    std::string secretId; ///< Opens the seat and the profile, so only its own device sees it.
    std::string publicId; ///< What every other device sees in its place.
    std::string deviceId;
    std::string facebookId;
    std::string platform;
    Appearance appearance;
    int coins = 0;
    int gamesPlayed = 0;
    int gamesWon = 0;
};

} // namespace vendaro::server

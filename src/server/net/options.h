#pragma once

#include "protocol/result.h"
#include "server/scheduler.h"
#include "server/settings.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace vendaro::server {

inline constexpr const char* usage =
    "Usage: vendaro-server [--host 127.0.0.1] [--port 3000] [--data-dir DIR] [--turn-time 30000]\n"
    "                      [--picture-host HOST] [--largest-reward 20000] [--wrong-codes 5]\n"
    "                      [--daily-rewards 200000] [--new-profiles 6] [--behind-proxy]";

/// The command line of vendaro-server.
struct Options {
    std::string host = "127.0.0.1";
    std::uint16_t port = 3000; ///< With 0 the system picks one.
    std::filesystem::path dataDir;
    Duration turnTime = 30s;
    std::string pictureHost;
    int largestReward = Settings{}.largestReward;
    int wrongCodes = Settings{}.wrongCodesAllowed;
    int dailyRewards = Settings{}.dailyRewards;
    int newProfiles = Settings{}.newProfilesAllowed;
    bool behindProxy = false;
    bool help = false;
};

/// Reads the arguments after the program's name. The data folder defaults to "vendaro-server" in
/// the user's data folder. A daily budget of rewards below the largest reward is refused, and one
/// that is not given is at least the largest reward.
protocol::Result<Options> parseOptions(std::span<char* const> arguments);

} // namespace vendaro::server

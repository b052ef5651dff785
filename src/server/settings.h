#pragma once

#include "common/resource_manager.h"
#include "server/scheduler.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vendaro::server {

struct Settings {
    /// The SQLite file of the profiles.
    std::string database = ":memory:";

    /// The devices' turn timer empties in twice this time.
    Duration turnTime = 30s;

    /// The most coins that one reward may bring: the daily bonus, which pays more than an advert
    /// or the quiz. An update of more can only be the sign-in grant, which a profile gets once.
    int largestReward = ResourceManager::DAILYREWARD_SCORE;

    /// The host of the social network's pictures, with its port if it needs one. A profile picture
    /// is a built-in one or an address there; without a host, only a built-in one.
    std::string pictureHost = {};

    /// An address may try this many wrong room codes within `wrongCodeWindow`, and then no code
    /// until the oldest of them is that old.
    int wrongCodesAllowed = 5;
    Duration wrongCodeWindow = 10min;

    /// Counts a client by the address that a reverse proxy in front appends to X-Forwarded-For,
    /// and not by the proxy's own.
    bool trustForwardedFor = false;

    /// Makes ids and room codes repeatable, and therefore guessable: for tests and simulations.
    std::optional<std::uint64_t> seed = {};

    /// Takes one line for the operator about a failure that the server survived.
    std::function<void(std::string_view)> log = [](std::string_view) {};
};

} // namespace vendaro::server

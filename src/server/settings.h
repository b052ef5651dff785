#pragma once

#include "common/resource_manager.h"
#include "server/scheduler.h"

#include <chrono>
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

    /// The most coins that reward reports may bring one profile in a day, the sign-in grant aside:
    /// an honest day's play is the daily bonus (20000), fifteen rewarded adverts (10000 each) and
    /// three partner quizzes (10000 each). A report past it is kept by the device for the next day.
    int dailyRewards = 200'000;

    /// Tells the day that the budget of rewards counts in: by default the date in UTC.
    std::function<std::chrono::sys_days()> today = [] {
        return std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    };

    /// The host of the social network's pictures, with its port if it needs one. A profile picture
    /// is a built-in one or an address there; without a host, only a built-in one.
    std::string pictureHost = {};

    /// An address may try this many wrong room codes within `wrongCodeWindow`, and then no code
    /// until the oldest of them is that old.
    int wrongCodesAllowed = 5;
    Duration wrongCodeWindow = 10min;

    /// An address may make this many new profiles within `newProfileWindow`, and then none until
    /// the oldest of them is that old. A profile that exists is never refused.
    int newProfilesAllowed = 6;
    Duration newProfileWindow = 1h;

    /// Counts a client by the address that a reverse proxy in front appends to X-Forwarded-For,
    /// and not by the proxy's own.
    bool trustForwardedFor = false;

    /// Makes ids and room codes repeatable, and therefore guessable: for tests and simulations.
    std::optional<std::uint64_t> seed = {};

    /// Takes one line for the operator about a failure that the server survived.
    std::function<void(std::string_view)> log = [](std::string_view) {};
};

} // namespace vendaro::server

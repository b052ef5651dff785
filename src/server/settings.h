#pragma once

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

    /// Makes ids and room codes repeatable, and therefore guessable: for tests and simulations.
    std::optional<std::uint64_t> seed = {};

    /// Takes one line for the operator about a failure that the server survived.
    std::function<void(std::string_view)> log = [](std::string_view) {};
};

} // namespace vendaro::server

#pragma once

#include "common/board_tables.h"
#include "server/scheduler.h"

#include <array>
#include <optional>
#include <string>

namespace vendaro::server {

/// The fee of each board in coins. It is also every seat's starting money.
inline constexpr std::array<int, boardCount> entryFees{5'000, 8'000, 10'000, 15'000, 20'000};

/// What is fixed about a room when it is opened.
struct Terms {
    std::string roomId;
    std::optional<std::string> privateCode; ///< None for a match.
    int board = 0;
    int seatCount = 0;
    Duration turnTime{};

    int fee() const { return entryFees[board]; }
};

} // namespace vendaro::server

#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace vendaro::server {

/// Makes ids and room codes. Without a seed, none of them tells anything about another.
class IdSource {
public:
    explicit IdSource(std::optional<std::uint64_t> seed);

    /// 128 random bits as hexadecimal digits.
    std::string id();

    /// Six decimal digits, the first of them not 0.
    std::string roomCode();

    /// "Guest" and a number from 1 to 9999, as a device names a player who has given no name.
    std::string guestName();

private:
    std::uint64_t draw();

    std::optional<std::mt19937_64> seeded_;
};

} // namespace vendaro::server

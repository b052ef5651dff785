#pragma once

#include "common/square.h"

#include <string>

namespace vendaro {

enum class player_status { PLAYING, BANKRUPT, KICKOUT };

enum class TokenStatus { InPlay, OutOfPlay };

struct struct_token {
    TokenStatus status = TokenStatus::InPlay;
    int tag = 0;      ///< the seat's index
    std::string name; ///< "Player1" to "Player4"
    Square currentPosition = TaxableProperties::START;

    bool operator==(const struct_token&) const = default;
};

/// The record of one seat on the game screen.
struct vendaro_player {
    struct_token Token;
    player_status status = player_status::PLAYING;

    bool operator==(const vendaro_player&) const = default;
};

} // namespace vendaro

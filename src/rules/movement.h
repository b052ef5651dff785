#pragma once

#include "common/square.h"

namespace vendaro::rules {

inline constexpr int dieFaces = 6;

/// What the bank pays a token that moves onto or past START.
inline constexpr int startBonus = 100;

/// The square `steps` ahead of `from`.
constexpr Square advance(Square from, int steps)
{
    return (from + steps) % squareCount;
}

/// Whether a walk of less than a lap from `from` to `to` earns the START bonus.
constexpr bool passesStart(Square from, Square to)
{
    return to < from;
}

} // namespace vendaro::rules

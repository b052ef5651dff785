#pragma once

#include <cstddef>

/// What the decoders let through, on the device and on the server alike.
namespace vendaro::protocol::limits {

/// Whole numbers from `min` to `max`, both included.
struct Range {
    int min;
    int max;

    constexpr bool contains(int value) const { return min <= value && value <= max; }
};

/// The greatest length of a text, in Unicode code points.
struct Length {
    std::size_t max;
};

inline constexpr int seats = 4;
inline constexpr int squares = 26;

inline constexpr Range square{0, squares - 1};
inline constexpr Range die{1, 6};
inline constexpr Range levels{1, 4};
inline constexpr Range roomSize{2, seats};
inline constexpr Range turnTimeMs{1'000, 3'600'000};
inline constexpr Range count{0, 2'000'000'000};

// Far above anything a game reaches, and low enough that adding two never overflows.
inline constexpr Range amount{0, 100'000'000};
inline constexpr Range money{-amount.max, amount.max};
inline constexpr Range coins{-2'000'000'000, 2'000'000'000};

inline constexpr Length name{64};
inline constexpr Length chatLine{500};
inline constexpr Length picture{512};
inline constexpr Length identifier{256};
inline constexpr Length keyword{64};
inline constexpr Length pushToken{4096};

} // namespace vendaro::protocol::limits

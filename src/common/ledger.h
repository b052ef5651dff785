#pragma once

#include "common/city.h"

#include <array>
#include <vector>

namespace vendaro {

/// How many cities of each colour a seat holds.
struct ColorCounts {
    /// Stands in place of the count once the seat holds both cities.
    static constexpr int completePair = -1;

    std::array<int, cityColorCount> counts{};

    int& operator[](CityColor color) { return counts[static_cast<std::size_t>(color)]; }
    int operator[](CityColor color) const { return counts[static_cast<std::size_t>(color)]; }

    bool operator==(const ColorCounts&) const = default;
};

/// What each seat has: money, squares, and what follows from the squares.
struct Ledger {
    Ledger() = default;
    Ledger(int seatCount, int startingMoney)
        : scoreArr(seatCount, startingMoney), ownerPropertyArray(seatCount),
          ownedPropertyCountArray(seatCount), cityReadyToBuild(seatCount)
    {
    }

    PerSeat<int> scoreArr;                           ///< dollars; below 0 is a debt
    PerSeat<std::vector<Square>> ownerPropertyArray; ///< in order of acquisition
    PerSeat<ColorCounts> ownedPropertyCountArray;
    PerSeat<std::vector<Square>> cityReadyToBuild; ///< the squares of complete pairs

    Seats seats() const { return scoreArr.seats(); }

    bool operator==(const Ledger&) const = default;
};

} // namespace vendaro

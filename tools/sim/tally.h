#pragma once

#include <array>
#include <cstddef>

namespace vendaro::sim {

enum class Event { Turn, Purchase, Auction, Building, Sale, Mortgage, Redeem, Trade, Debt, Resume };

inline constexpr std::array eventNames = {"turns", "purchases", "auctions", "buildings",
                                          "sales", "mortgages", "redeems",  "trades",
                                          "debts", "resumes"};

/// How often each thing came up in a game, and how long it took.
struct Tally {
    int& operator[](Event event) { return counts[static_cast<std::size_t>(event)]; }

    std::array<int, eventNames.size()> counts{};
    double gameSeconds = 0;
};

} // namespace vendaro::sim

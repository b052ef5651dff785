#pragma once

#include "support/test_game.h"

namespace vendaro::sim {

/// Checks that whatever has had the time to come to rest shows the truth: each seat's money, and
/// each square's rent, owner marker, buildings and marks.
class LabelAudit {
public:
    explicit LabelAudit(test::TestDevice& device);

    /// Call at least once a frame. Throws a Violation.
    void check();

private:
    /// As much of a record as the board shows.
    struct Look {
        std::optional<Seat> owner;
        city_status status;
        int level;

        bool operator==(const Look&) const = default;
    };

    struct WatchedSquare {
        Look look;
        double rentRestsAt = 0;
        double picturesRestAt = 0;
    };

    struct WatchedSeat {
        int balance;
        double restsAt = 0;
    };

    static Look lookOf(const vendaro_city& city);
    void noteChanges(double now);
    void checkSquare(Square square, double now) const;

    const Engine& engine_;
    test::TestGame game_;
    std::array<WatchedSquare, squareCount> squares_;
    PerSeat<WatchedSeat> seats_;
    double nextLook_ = 0;
};

} // namespace vendaro::sim

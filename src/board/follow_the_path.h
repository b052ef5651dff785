#pragma once

#include "common/square.h"

namespace vendaro {

class Image;

/// The size of a token that walks, or has a square to itself.
inline constexpr double loneTokenScale = 0.9040616;

/// Walks one token from square to square.
class FollowThePath {
public:
    explicit FollowThePath(Image& token) : token_(&token) {}

    /// Stops the walker, which now counts as standing on `square`. The token is not moved.
    void setWayPoint(Square square);

    void walkTo(Square destination);

    struct Progress {
        bool leavesLastSquare = false; ///< sets off for START
        bool arrives = false;
    };

    /// One frame of a walk.
    Progress MoveToken(double seconds);

    bool moveAllowed() const { return moveAllowed_; }

    /// The square that the token stands on, or that its present walk began on.
    Square startWayPoint() const { return startWayPoint_; }

    /// Where the present walk ends, or the square the token stands on.
    Square destination() const { return moveAllowed_ ? destination_ : startWayPoint_; }

    /// Whether the present walk is still to leave the last square for START.
    bool isStartAhead() const;

private:
    Image* token_;
    Square startWayPoint_ = TaxableProperties::START;
    Square destination_ = TaxableProperties::START;
    int wayPointIndex_ = 1; ///< the next square; 26 for a token on the last one
    bool moveAllowed_ = false;
};

} // namespace vendaro

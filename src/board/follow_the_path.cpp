/*
 * Walks a token square by square: walkTo sets the goal, and each call of MoveToken glides towards
 * the next square until the goal is reached and setWayPoint ends the walk.
 */
#include "board/follow_the_path.h"

#include "board/board_geometry.h"
#include "engine/widgets.h"

namespace vendaro {

void FollowThePath::setWayPoint(Square square)
{
    moveAllowed_ = false;
    startWayPoint_ = square;
    wayPointIndex_ = square + 1;
}

void FollowThePath::walkTo(Square destination)
{
    destination_ = destination;
    moveAllowed_ = true;
}

bool FollowThePath::isStartAhead() const
{
    // The index is 0 only in the frame that has paid for leaving the last square.
    return moveAllowed_ && wayPointIndex_ != 0 && destination_ < wayPointIndex_;
}

FollowThePath::Progress FollowThePath::MoveToken(double seconds)
{
    constexpr double speed = 5 * geometry::pixelsPerUnit;

    // On a walk from 24 to 1, reaching 25 raises the index to 26; the next frame reports
    // leavesLastSquare and wraps it to 0, so it is reported once.
    Progress progress{.leavesLastSquare = wayPointIndex_ == squareCount};
    wayPointIndex_ %= squareCount;
    token_->setScale(loneTokenScale);
    if (token_->moveTowards(geometry::wayPoint(wayPointIndex_), speed * seconds)) {
        progress.arrives = wayPointIndex_++ == destination_;
        if (progress.arrives)
            setWayPoint(destination_);
    }
    return progress;
}

} // namespace vendaro

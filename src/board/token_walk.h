#pragma once

#include "board/follow_the_path.h"
#include "board/game_controller_base.h"

namespace vendaro {

/// Walks the tokens, pays for passing START, and hands the landing square to the game screen.
class TokenWalk : public GameControllerBase {
public:
    explicit TokenWalk(Engine& engine);

    /// Starts the seat's walk of as many squares as the die shows.
    void MovePlayer(Seat seat);

    /// Sends the token on from a chance square, as soon as its roll and walk are over. Its arrival
    /// at the rest house is no landing.
    void sendToRestHouse(Seat seat) { isGoToRestHouse_[seat] = true; }

    /// Ends every walk. Each token then counts as standing on the square of its seat's record.
    void standStill();

    bool isWalking(Seat seat) const { return walkers_[seat].moveAllowed(); }

    /// Where a token will stand once its walks are over, and whether the bank still owes it for
    /// passing START on the way.
    struct Journey {
        Square end;
        bool passesStart = false;
    };
    Journey journeyOf(Seat seat) const;

    /// Hands the seat's square over to the game screen after the delay that follows a roll. A
    /// resumed turn that was left before its landing calls it itself.
    void handOverLanding(Seat seat);

private:
    void update() override;
    void setOffForRestHouse(Seat seat);
    void walk(Seat seat);
    void setPlayerPanel(Seat seat, Square playerPos);

    PerSeat<FollowThePath> walkers_;
    PerSeat<char> isGoToRestHouse_{maxSeats};
    Slot<TokenWalk> slot_{engine(), *this};
};

} // namespace vendaro

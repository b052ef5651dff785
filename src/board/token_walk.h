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

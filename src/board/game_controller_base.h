#pragma once

#include "common/ledger.h"
#include "platform/controller.h"

namespace vendaro {

struct BoardView;
struct GameView;
struct TransactionView;

/// "$" and the amount in plain digits.
QString dollars(int amount);

/// A controller of the game screen, with the game's state and views at hand.
class GameControllerBase : public Controller {
public:
    using Controller::Controller;

protected:
    Board& board() const;
    Ledger& ledger() const;
    int balance(Seat seat) const { return ledger().scoreArr[seat]; }
    Seats seats() const { return Seats(record().player_Count); }
    Seat seatOnTurn() const;

    const QString& nameOf(Seat seat) const;
    QString nameOf(Square square) const;

    bool isComputer(Seat seat) const { return record().isVirtualPlayer && seat != Seat(); }

    /// Whether this device's player holds the seat of an online game.
    bool getIsCurrentPlayer(Seat seat) const;

    /// Whether this device decides for the seat: always offline, and for its own seat online.
    bool actsFor(Seat seat) const { return !isOnline() || getIsCurrentPlayer(seat); }

    /// Like `after`, but the task is dropped if the present turn has ended by then.
    void afterInTurn(double seconds, Timer::Task task);

    BoardView& boardView() const { return instance<BoardView>(); }
    GameView& screen() const { return instance<GameView>(); }
    TransactionView& panels() const { return instance<TransactionView>(); }
};

} // namespace vendaro

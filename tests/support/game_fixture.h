#pragma once

#include "support/test_game.h"

#include <gtest/gtest.h>

namespace vendaro::test {

/// A device with a new offline game, for tests of the game screen.
template <Mode mode, int seatCount>
struct GameFixture : testing::Test {
    /// Seconds of game time until `condition` holds; a minute if it never does.
    double timeUntil(const std::function<bool()>& condition)
    {
        const double start = device.engine.time();
        device.runUntil(condition);
        return device.engine.time() - start;
    }

    double timeUntilShown(const Widget& widget)
    {
        return timeUntil([&widget] { return widget.isVisible(); });
    }

    double timeUntilTurnOf(Seat seat)
    {
        return timeUntil([this, seat] { return game.onTurn() == seat; });
    }

    /// Lets the person land on START and wait for Done, with the action bar unlocked.
    void reachDone()
    {
        const int money = game.money(game.onTurn());
        game.landOn(TaxableProperties::START);
        game.setMoney(game.onTurn(), money);
        timeUntilShown(screen.doneButton);
    }

    /// Ends the person's turn, and lets the computer at seat 2 roll onto `square`.
    void computerLandsOn(Square square, int value = 1)
    {
        reachDone();
        device.run(1);
        game.aimAt(seat2, square, value);
        ASSERT_TRUE(screen.doneButton.press());
        device.run(2);
    }

    bool tap(Square square) { return view.squares[square].button.press(); }
    QString rentLabel(Square square) const { return view.squares[square].marker.rent.text(); }

    TestDevice device;
    TestGame game{device, mode, seatCount};
    BoardView& view = game.view();
    GameView& screen = game.screen();
    TransactionView& panels = game.panels();
    ActionBarView& bar = panels.actionBar;
    const Board& board = game.board();
};

/// Each link of a chain of delays may end up to a frame late.
inline constexpr double slack = 0.06;

inline QString amount(int dollars)
{
    return u'$' + QString::number(dollars);
}

} // namespace vendaro::test

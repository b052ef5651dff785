#pragma once

#include "common/ledger.h"
#include "game_screen/game_scene.h"
#include "support/test_device.h"

namespace vendaro::test {

inline constexpr Seat seat1 = Seat::fromNumber(1);
inline constexpr Seat seat2 = Seat::fromNumber(2);
inline constexpr Seat seat3 = Seat::fromNumber(3);
inline constexpr Seat seat4 = Seat::fromNumber(4);

enum class Mode { Computer, Local };

/// Lets a game be left for an empty scene, where nothing happens until the next one is opened.
void useBlankHomeScene(TestDevice& device);

/// Starts a new offline game on a device, as the home screen would, and sets positions up in it.
class TestGame {
public:
    TestGame(TestDevice& device, Mode mode, int seatCount, int boardIndex = 0);

    /// Takes over the game that the device is playing already.
    explicit TestGame(TestDevice& device) : device_(device) {}

    /// Opens the saved game of a mode, as the home screen's Resume would.
    void resume(Mode mode);

    GameScene& scene() const { return static_cast<GameScene&>(*device_.engine.scene()); }
    BoardView& view() const { return scene().board; }
    GameView& screen() const { return scene().screen; }
    TransactionView& panels() const { return scene().transactions; }

    Board& board() const;
    Ledger& ledger() const;
    int money(Seat seat) const { return ledger().scoreArr[seat]; }
    Seat onTurn() const;
    Square squareOf(Seat seat) const;

    void setMoney(Seat seat, int amount);
    void give(Seat seat, std::initializer_list<Square> squares, int level = 0);
    void mortgage(Square square); ///< without paying anything out
    void place(Seat seat, Square square);

    /// Fixes the next roll, whoever makes it.
    void loadDie(int value) { device_.random.draws.push_back(value - 1); }

    /// Presses the die of the seat on turn, which will show `value`.
    bool roll(int value);

    /// Puts the seat's token where a roll of `value` reaches `square`, and fixes that roll.
    void aimAt(Seat seat, Square square, int value = 1);

    /// Lets the person on turn roll onto `square`, and time pass up to the landing.
    void landOn(Square square, int value = 1);

    /// Lets time pass until the button can be pressed, and presses it.
    bool pressWhenReady(Button& button, double limit = 30);

    /// Lets the person on turn land on START and press Done.
    void skipTurn();

private:
    TestDevice& device_;
};

} // namespace vendaro::test

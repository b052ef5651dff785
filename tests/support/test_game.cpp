/*
 * Starts offline games on a test device and brings them into chosen positions. The settings, and
 * for a new game the engine's record, are written before the game scene is opened. Positions are
 * then written into the live board, ledger and tokens, and the views that show them are refreshed.
 * Rolls are fixed by queueing a draw and pressing the real die, so the game itself plays out what
 * follows.
 */
#include "support/test_game.h"

#include "board/city_properties.h"
#include "board/game_conroller.h"
#include "board/square_painter.h"
#include "board/token_layout.h"
#include "board/token_walk.h"
#include "game_screen/seat_setup.h"
#include "game_screen/ui_manager.h"
#include "rules/transfers.h"

namespace vendaro::test {

using namespace ResourceManager;

namespace {

// The mode is stored as two opposite flags and as one number, and the three must agree.
void storeMode(Settings& settings, Mode mode, GameSelectionType selection)
{
    const bool isLocal = mode == Mode::Local;
    settings.setInt(PLAY_LOCAL_GAME, isLocal);
    settings.setInt(PLAY_COMPUTER_GAME, !isLocal);
    settings.setInt(GAME_MODE,
                    static_cast<int>(isLocal ? gamemode::LOCAL_MODE : gamemode::VS_COMPUTER_MODE));
    settings.setInt(GAME_SELECTION_TYPE, static_cast<int>(selection));
}

} // namespace

void useBlankHomeScene(TestDevice& device)
{
    device.engine.defineScene(SceneId::InitialScene, [](Engine& engine) {
        engine.record = {};
        return std::make_unique<Scene>(engine, "home");
    });
}

TestGame::TestGame(TestDevice& device, Mode mode, int seatCount, int boardIndex) : device_(device)
{
    const bool isLocal = mode == Mode::Local;
    Settings& settings = device.settings;
    storeMode(settings, mode, GameSelectionType::NEW_GAME);
    // Clears the general flag and that of the chosen mode; the other mode's flag stays as it was.
    settings.setInt(ISGAMESAVED, 0);
    settings.setInt(isLocal ? ISLOCALGAMESAVED : ISCOMPUTERGAMESAVED, 0);
    settings.setInt(SELECTED_COUNTRY_INDEX, boardIndex);
    // A name that the test stored beforehand is kept, along with its picture.
    if (!settings.has(USERNAME)) {
        settings.setString(USERNAME, "Asha");
        settings.setString(PLAYERIMAGE, "usr2");
    }
    device.engine.record.isVirtualPlayer = !isLocal;
    device.engine.record.player_Count = seatCount;
    device.open(SceneId::GameScene);
}

// The flags for saved games and the engine's record stay as the earlier game left them.
void TestGame::resume(Mode mode)
{
    storeMode(device_.settings, mode, GameSelectionType::RESUME_GAME);
    device_.open(SceneId::GameScene);
}

Board& TestGame::board() const
{
    return device_.instance<cityProperties>().vendaro_city_Array;
}

Ledger& TestGame::ledger() const
{
    return device_.instance<uiManager>().ledger;
}

Seat TestGame::onTurn() const
{
    return device_.instance<GameConroller>().currentTurnIndex;
}

Square TestGame::squareOf(Seat seat) const
{
    return device_.instance<uiManager>()._playerArr[seat].Token.currentPosition;
}

void TestGame::setMoney(Seat seat, int amount)
{
    ledger().scoreArr[seat] = amount;
    device_.instance<SeatSetup>().showSeats();
}

void TestGame::give(Seat seat, std::initializer_list<Square> squares, int level)
{
    for (Square square : squares) {
        rules::acquire(board(), ledger(), seat, square);
        rules::build(board(), ledger(), square, level, 0);
    }
    device_.instance<SquarePainter>().paintAll();
}

void TestGame::mortgage(Square square)
{
    board()[square].availability_status = city_status::MORTGAGE;
    device_.instance<SquarePainter>().paint(square);
}

void TestGame::place(Seat seat, Square square)
{
    // The new square is stored first, because the two calls after it are given no square.
    device_.instance<uiManager>()._playerArr[seat].Token.currentPosition = square;
    device_.instance<TokenWalk>().standStill();
    device_.instance<TokenLayout>().placeAll();
}

bool TestGame::roll(int value)
{
    // Draws are used up in order by whoever asks next. If the die refuses the press, this one
    // stays queued and decides a later draw.
    loadDie(value);
    return view().seats[onTurn()].die.diceBtn.press();
}

void TestGame::aimAt(Seat seat, Square square, int value)
{
    // Adding `squareCount` keeps the remainder from going negative: to reach square 0 with a 1,
    // the token starts on the last square, `squareCount - 1`.
    place(seat, (square + squareCount - value) % squareCount);
    loadDie(value);
}

void TestGame::landOn(Square square, int value)
{
    // Seconds for the die to spin and the token to walk, 120 frames at the default rate.
    constexpr double spinAndWalk = 2;
    aimAt(onTurn(), square, value);
    view().seats[onTurn()].die.diceBtn.press();
    device_.run(spinAndWalk);
}

bool TestGame::pressWhenReady(Button& button, double limit)
{
    return device_.runUntil([&button] { return button.isUsable(); }, limit) && button.press();
}

void TestGame::skipTurn()
{
    landOn(TaxableProperties::START);
    pressWhenReady(screen().doneButton);
}

} // namespace vendaro::test

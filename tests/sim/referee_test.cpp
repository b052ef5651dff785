/*
 * Proves that the referee notices broken rules and that a simulated game can be repeated. For the
 * first, a watched game is set up, one fault is committed by hand, and checks after presses and
 * frames must throw a violation with the expected words. For the second, a computer game is played
 * from a seed and its printed journal is compared with that of another run.
 */
#include "sim/referee.h"

#include "board/game_conroller.h"
#include "board/rolling_dice.h"
#include "game_screen/game_over.h"
#include "sim/offline_game.h"
#include "sim/violation.h"

#include <gmock/gmock.h>

#include <sstream>

namespace vendaro::sim {
namespace {

using namespace test;

/// A pass-and-play game in which seat 1 is about to land on a city of seat 2.
struct WatchedGame {
    static constexpr Square city = 4;

    // The scene is set before the referee exists, so that handing out the city and aiming the
    // token are not themselves taken for faults.
    WatchedGame()
    {
        game.give(seat2, {city});
        game.aimAt(seat1, city);
        referee.emplace(device, journal, tally);
    }

    void run(double seconds)
    {
        // The comma runs the check and then yields false, so the run lasts its full time unless a
        // check throws.
        device.runUntil([this] { return referee->check(Referee::After::Frame), false; }, seconds);
    }

    void press(Button& button)
    {
        button.press();
        referee->check(Referee::After::Press);
    }

    void roll(double seconds = 6)
    {
        // The fixed seat means that this rolls for seat 1 only; a shorter time leaves the move or
        // its landing unfinished.
        press(game.view().seats[seat1].die.diceBtn);
        run(seconds);
    }

    GameConroller& turns() const { return device.instance<GameConroller>(); }

    TestDevice device;
    TestGame game{device, Mode::Local, 3};
    Journal journal;
    Tally tally;
    // Optional so that it can be made after the scene and made anew within a test. Declared last,
    // it is destroyed before the journal and tally it was given.
    std::optional<Referee> referee;
};

TEST(Referee, CatchesEachKindOfFault)
{
    constexpr Square city = WatchedGame::city;
    // Pairs a part of the expected message with the fault that must cause it. The lambdas capture
    // nothing, which lets them convert to plain function pointers.
    const std::vector<std::pair<const char*, void (*)(WatchedGame&)>> faults = {
        {"no rule explains", [](WatchedGame& w) { w.game.setMoney(seat3, 10001); }},
        {"no rule explains",
         [](WatchedGame& w) {
             w.roll();
             // The transfer balances, as seat 2 gains just what seat 1 loses, so a check of the
             // total alone would miss it.
             w.game.ledger().scoreArr[seat1] -= w.game.board()[city].rent;
             w.game.ledger().scoreArr[seat2] += w.game.board()[city].rent;
         }},
        {"without the money for a rent",
         [](WatchedGame& w) {
             w.roll(1);
             // Done is shown by hand, which lets seat 1 press it one second after the roll.
             w.game.screen().doneButton.show();
             w.press(w.game.screen().doneButton);
         }},
        {"without an offer",
         [](WatchedGame& w) {
             w.game.aimAt(seat1, 7);
             w.referee.emplace(w.device, w.journal, w.tally); // which sees the token there
             w.roll(1.5);
             w.turns().voidPendingSteps(); // the landing is never handed over
             w.game.screen().doneButton.show();
             w.press(w.game.screen().doneButton);
         }},
        {"not landed on", [](WatchedGame& w) { w.game.give(seat1, {1}); }},
        {"not on turn", [](WatchedGame& w) { w.game.mortgage(city); }},
        {"ready-to-build",
         [](WatchedGame& w) { w.game.ledger().cityReadyToBuild[seat2] = {city}; }},
        {"without its roll", [](WatchedGame& w) { w.turns().PassTurn(); }},
        {"not ended by its own player", [](WatchedGame& w) { w.roll(), w.turns().PassTurn(); }},
        {"a roll too many",
         [](WatchedGame& w) { w.roll(), w.device.instance<RollingDice>().DiceBtnClicked(seat1); }},
        {"nothing to press", [](WatchedGame& w) { w.game.view().seats[seat1].die.hide(); }},
        {"score rests on", [](WatchedGame& w) { w.game.view().seats[seat2].score.setText("$1"); }},
        {"rent rests on",
         [](WatchedGame& w) { w.game.view().squares[city].marker.rent.setText("$0"); }},
        {"without a bankruptcy",
         [](WatchedGame& w) { w.device.instance<GameOver>().renderWinnerLayout(seat2); }},
    };

    for (const auto& [complaint, fault] : faults) {
        // A new game for each fault, so that none is blamed for the one before.
        WatchedGame watched;
        // Some faults throw at the press inside `commit`; the others need the frames that follow.
        const auto play = [&, commit = fault] { commit(watched), watched.run(10); };
        EXPECT_THAT(play, testing::ThrowsMessage<Violation>(testing::HasSubstr(complaint)));
    }
}

TEST(Simulator, ReplaysAGameFromItsSeed)
{
    // Each call has its own journal and tally, so only the seed can make two stories differ.
    const auto story = [](std::uint64_t seed) {
        Journal journal;
        Tally tally;
        playOfflineGame(
            Mode::Computer,
            {.seed = seed, .seatCount = 2, .temper = Temper::Fidget, .framesPerSecond = 30},
            journal, tally);
        std::ostringstream text;
        journal.print(text);
        return text.str();
    };
    EXPECT_EQ(story(7), story(7));
    // Guards against a journal that reads the same for every game, with which the line above would
    // prove nothing.
    EXPECT_NE(story(7), story(8));
}

} // namespace
} // namespace vendaro::sim

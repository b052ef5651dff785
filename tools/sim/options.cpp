/*
 * Turns the command line into Options, combines Options with a game number into a complete
 * GameSetup, and writes a GameSetup back out as arguments. parse ends the program at the first
 * value it cannot accept, and leaves the board, seats and temper empty when they are not given.
 * setupOf fills those gaps with draws that depend only on the game's own seed, and replayOf spells
 * the filled-in values out, so one game from a long run can be played again alone.
 */
#include "sim/options.h"

#include "common/board_tables.h"

#include <QCommandLineParser>

#include <iostream>

namespace vendaro::sim {
namespace {

// The position of a name is its Temper value: parse casts the index to a Temper and replayOf
// indexes with one, so the order must follow the enum.
const QStringList tempers = {"sensible", "fidget"};
const QString online = "online";

[[noreturn]] void refuse(const QString& option, const QString& expected)
{
    std::cerr << QString("--%1 takes %2\n").arg(option, expected).toStdString();
    std::exit(2);
}

template <class Number>
std::optional<Number> number(const QCommandLineParser& parser, const QString& option, Number lowest,
                             Number highest)
{
    if (!parser.isSet(option))
        return std::nullopt;
    bool isNumber = false;
    // Read as 64 bits and compared before the cast, so a value too large for Number is refused and
    // does not wrap: --games 3000000000 is above INT_MAX.
    const qlonglong value = parser.value(option).toLongLong(&isNumber);
    if (!isNumber || value < lowest || value > highest)
        refuse(option, QString("a number from %1 to %2").arg(lowest).arg(highest));
    return static_cast<Number>(value);
}

int choice(const QCommandLineParser& parser, const QString& option, const QStringList& names)
{
    if (!names.contains(parser.value(option)))
        refuse(option, names.join(" or "));
    return static_cast<int>(names.indexOf(parser.value(option)));
}

} // namespace

Options Options::parse(const QStringList& arguments, const QStringList& modes)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Plays whole games without a window, and checks them.");
    parser.addHelpOption();
    parser.addOptions({
        {"mode", modes.join(" or ") + '.', "mode"},
        {"games", "How many games to play (1).", "n"},
        {"seed", "The seed of the first game (1).", "s"},
        {"board", "0 to 4 (any).", "n"},
        {"seats", "2 to 4, and not 3 online (any).", "n"},
        {"temper", tempers.join(" or ") + " (either).", "temper"},
        {"fps", "Frames in a second of game time (30).", "n"},
        {"faults", "Online: make connections and players unreliable."},
    });
    parser.process(arguments);

    Options options{.mode = modes[choice(parser, "mode", modes)]};
    options.games = number(parser, "games", 1, INT_MAX).value_or(options.games);
    options.seed = number(parser, "seed", 0LL, LLONG_MAX).value_or(options.seed);
    options.boardIndex = number(parser, "board", 0, boardCount - 1);
    options.seatCount = number(parser, "seats", minSeats, maxSeats);
    options.framesPerSecond = number(parser, "fps", 30, 1000).value_or(options.framesPerSecond);
    if (parser.isSet("temper"))
        options.temper = Temper(choice(parser, "temper", tempers));
    options.hasFaults = parser.isSet("faults");
    if (options.hasFaults && options.mode != online)
        refuse("faults", "--mode online");
    // An empty seatCount does not equal 3, so this stops only an explicit --seats 3; for open
    // seats setupOf has a separate online draw.
    if (options.mode == online && options.seatCount == 3)
        refuse("seats", "2 or 4 online");
    return options;
}

GameSetup Options::setupOf(int game) const
{
    // From another stream than the dice, which the seed itself starts.
    SeededRandom random((seed + game) << 32);
    // value_or evaluates its argument even when the option is set, and braced fields are evaluated
    // in order. Fixing --board therefore uses up the same draws, and the seats and temper of a
    // given seed stay as they were.
    return {.seed = seed + game,
            .boardIndex = boardIndex.value_or(random.range(0, boardCount)),
            .seatCount = seatCount.value_or(mode == online ? minSeats * random.range(1, 3)
                                                           : random.range(minSeats, maxSeats + 1)),
            .temper = temper.value_or(Temper(random.range(0, int(tempers.size())))),
            .framesPerSecond = framesPerSecond,
            .hasFaults = hasFaults};
}

// Needs no --games, because the default single game can be game 0, which adds nothing to the seed:
// game 4 of a run from seed 10 is replayed with --seed 14.
QString Options::replayOf(const GameSetup& setup) const
{
    return QString("--mode %1 --seed %2 --board %3 --seats %4 --temper %5 --fps %6%7")
        .arg(mode)
        .arg(setup.seed)
        .arg(setup.boardIndex)
        .arg(setup.seatCount)
        .arg(tempers[static_cast<int>(setup.temper)])
        .arg(setup.framesPerSecond)
        .arg(setup.hasFaults ? " --faults" : "");
}

} // namespace vendaro::sim

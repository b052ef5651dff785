// Plays whole games on the real controllers and a manual clock: see README.md.

#include "sim/offline_game.h"
#include "sim/online_game.h"
#include "sim/options.h"

#include <QCoreApplication>
#include <QMap>

#include <ctime>
#include <iostream>

namespace {

using namespace vendaro;
using namespace vendaro::sim;

/// Plays one game, and throws if anything goes wrong in it.
using Game = std::function<void(const GameSetup&, Journal&, Tally&)>;

const QMap<QString, Game> modes = {
    {"computer", std::bind_front(playOfflineGame, test::Mode::Computer)},
    {"local", std::bind_front(playOfflineGame, test::Mode::Local)},
    {"online", playOnlineGame},
};

/// The tally of a game that went well. Any other is reported.
std::optional<Tally> play(const Options& options, const GameSetup& setup)
{
    Journal journal;
    try {
        Tally tally;
        modes[options.mode](setup, journal, tally);
        return tally;
    } catch (const std::exception& error) {
        journal.print(std::cout);
        std::cout << "violation: " << error.what() << "\nreplay: vendaro-sim "
                  << options.replayOf(setup).toStdString() << '\n'
                  << std::endl;
        return std::nullopt;
    }
}

int median(const std::vector<Tally>& tallies, Event event)
{
    std::vector<int> counts;
    counts.reserve(tallies.size());
    for (Tally tally : tallies)
        counts.push_back(tally[event]);
    std::ranges::sort(counts);
    return counts.empty() ? 0 : counts[counts.size() / 2];
}

void printFigures(const std::vector<Tally>& tallies)
{
    for (std::size_t event = 0; event < eventNames.size(); ++event) {
        const auto games = std::ranges::count_if(
            tallies, [event](const Tally& tally) { return tally.counts[event] > 0; });
        std::cout << eventNames[event] << ": in " << games << " games, median "
                  << median(tallies, Event(event)) << '\n';
    }

    double gameSeconds = 0;
    for (const Tally& tally : tallies)
        gameSeconds += tally.gameSeconds;
    const double processorSeconds = double(std::clock()) / CLOCKS_PER_SEC;
    std::cout << "speed: " << std::lround(gameSeconds / processorSeconds) << " times game time\n";
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const Options options = Options::parse(QCoreApplication::arguments(), modes.keys());

    std::vector<Tally> tallies;
    for (int game = 0; game < options.games; ++game)
        if (const auto tally = play(options, options.setupOf(game)))
            tallies.push_back(*tally);

    const auto violations = options.games - std::ssize(tallies);
    printFigures(tallies);
    std::cout << "games " << options.games << ", median turns " << median(tallies, Event::Turn)
              << ", violations " << violations << '\n';
    return violations == 0 ? 0 : 1;
}

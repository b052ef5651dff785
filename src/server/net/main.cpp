/*
 * Starts the server from its command line and turns what goes wrong into a message and an exit
 * code: 2 for unusable arguments, 1 for an exception. The arguments are read first, then the
 * process is prepared and the database opened, and only then does the network start. The main
 * thread stays in `serveUntilStopped` until a signal ends it, and open fees are returned
 * afterwards.
 */
#include "server/game_server.h"
#include "server/net/network_server.h"
#include "server/net/options.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <iostream>

namespace {

using namespace vendaro::server;

void report(std::string_view line)
{
    std::cerr << "vendaro-server: " << line << std::endl;
}

Time steadyClock()
{
    // Setting the time of day does not affect this clock, so it moves no deadline.
    return std::chrono::duration_cast<Time>(std::chrono::steady_clock::now().time_since_epoch());
}

void prepareProcess()
{
    // The database holds the players' secret ids.
    umask(S_IRWXG | S_IRWXO);

    // Whoever reads the log may go away without taking the server along.
    std::signal(SIGPIPE, SIG_IGN);

    // Every player takes a descriptor, and the usual soft limit is 1024.
    if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0) {
        // A process may raise its soft limit up to the hard one without privileges. If that fails,
        // the server runs with the limit it has.
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
}

GameServer openServer(const Options& options)
{
    const auto unusable = [&options](const std::string& reason) {
        return std::runtime_error("cannot use the data folder " + options.dataDir.string() + ": " +
                                  reason);
    };
    std::error_code error;
    std::filesystem::create_directories(options.dataDir, error);
    if (error)
        throw unusable(error.message());
    try {
        return GameServer({.database = options.dataDir / "profiles.db",
                           .turnTime = options.turnTime,
                           .largestReward = options.largestReward,
                           .dailyRewards = options.dailyRewards,
                           .pictureHost = options.pictureHost,
                           .wrongCodesAllowed = options.wrongCodes,
                           .newProfilesAllowed = options.newProfiles,
                           .trustForwardedFor = options.behindProxy,
                           .log = report},
                          steadyClock);
    } catch (const StorageError& failure) {
        throw unusable(failure.what());
    }
}

} // namespace

int main(int argc, char** argv)
try {
    const auto options = parseOptions({argv + 1, argv + argc});
    if (!options) {
        report(options.failure().message);
        return 2;
    }
    if (options->help) {
        std::cout << usage << '\n';
        return 0;
    }

    prepareProcess();
    GameServer server = openServer(*options);
    serveUntilStopped(server, options->host, options->port, [](const std::string& address) {
        std::cout << "vendaro-server: listening on " << address << std::endl;
    });
    // Games cut off by the stop get no winner, so their fees go back. After a crash the
    // `ProfileStore` constructor does the same at the next start.
    server.profiles().returnFees();
    return 0;
} catch (const std::exception& error) {
    report(error.what());
    return 1;
}

/*
 * Turns the command line into `Options`, or into a `Failure` with the message to show.
 * `parseOptions` walks through the arguments in pairs of option and value and checks numbers
 * against their range as it meets them. The daily budget waits until the end, because it depends
 * on the largest reward and the two may come in either order. When an option is repeated, the last
 * one counts.
 */
#include "server/net/options.h"

#include "protocol/limits.h"
#include "protocol/text.h"

#include <algorithm>
#include <cstdlib>

namespace vendaro::server {
namespace {

using protocol::Failure;
using protocol::limits::Range;

constexpr Range ports{0, 65535};
constexpr Range rewards{1, protocol::limits::amount.max};
constexpr Range wrongCodes{1, 1000};
constexpr Range newProfiles{1, 100'000};

std::filesystem::path userDataFolder()
{
    // A variable that is set but empty counts as not set. With neither variable the folder is the
    // current one.
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && *folder)
        return folder;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share";
    return ".";
}

Failure outside(const std::string& option, Range range)
{
    return {option + " takes a number from " + std::to_string(range.min) + " to " +
            std::to_string(range.max)};
}

} // namespace

protocol::Result<Options> parseOptions(std::span<char* const> arguments)
{
    Options options{.dataDir = userDataFolder() / "vendaro-server"};
    bool isBudgetGiven = false;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const std::string option = arguments[i];
        if (option == "--behind-proxy") {
            options.behindProxy = true;
            // This option has no value, so the step of two has to become one. At index 0 the
            // unsigned `i` wraps round to its largest value, and adding 2 brings it to 1.
            --i;
            continue;
        }
        const std::string value = i + 1 < arguments.size() ? arguments[i + 1] : "";
        // Text that is no number becomes -1, which lies outside the ranges above, so `--port abc`
        // gets the same message as `--port 70000`.
        const int number = protocol::parseInt(value).value_or(-1);
        if (option == "--help") {
            options.help = true;
        } else if (option == "--host") {
            options.host = value;
        } else if (option == "--data-dir") {
            options.dataDir = value;
        } else if (option == "--port") {
            if (!ports.contains(number))
                return outside(option, ports);
            options.port = static_cast<std::uint16_t>(number);
        } else if (option == "--turn-time") {
            if (!protocol::limits::turnTimeMs.contains(number))
                return outside(option, protocol::limits::turnTimeMs);
            options.turnTime = Duration(number);
        } else if (option == "--picture-host") {
            options.pictureHost = value;
        } else if (option == "--largest-reward") {
            if (!rewards.contains(number))
                return outside(option, rewards);
            options.largestReward = number;
        } else if (option == "--wrong-codes") {
            if (!wrongCodes.contains(number))
                return outside(option, wrongCodes);
            options.wrongCodes = number;
        } else if (option == "--daily-rewards") {
            // `--largest-reward 30000 --daily-rewards 25000` is refused after the loop, in either
            // order. A value that is no number arrives there as -1 and is refused too.
            options.dailyRewards = number; // its range is known once the largest reward is
            isBudgetGiven = true;
        } else if (option == "--new-profiles") {
            if (!newProfiles.contains(number))
                return outside(option, newProfiles);
            options.newProfiles = number;
        } else {
            return Failure{"unknown option " + option + "; try --help"};
        }
        if (value.empty() && !options.help)
            return Failure{option + " takes a value"};
    }
    // Unless told otherwise, the budget makes room for the largest reward.
    if (!isBudgetGiven)
        options.dailyRewards = std::max(options.dailyRewards, options.largestReward);
    // A smaller budget could never pay the largest reward, which its device would send for ever.
    if (const Range budgets{options.largestReward, rewards.max};
        !budgets.contains(options.dailyRewards))
        return Failure{"--daily-rewards takes a number from --largest-reward (" +
                       std::to_string(budgets.min) + ") to " + std::to_string(budgets.max)};
    return options;
}

} // namespace vendaro::server

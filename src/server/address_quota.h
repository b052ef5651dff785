#pragma once

#include "server/scheduler.h"

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vendaro::server {

/// Counts how often each client address has done something within a window, so that nobody does
/// it without end, however many connections they open: wrong room codes, new profiles. Many
/// players behind one address share its count.
class AddressQuota {
public:
    /// `allowed` times within `window`; then not until the oldest of them is that old.
    AddressQuota(int allowed, Duration window) : allowed_(allowed), window_(window) {}

    /// Whether `client` may do it now.
    bool admits(const std::string& client, Time now);

    /// Counts one more time for `client`. A `deed` that it has already been counted for within the
    /// window counts once: the same wrong code checked and then joined brings a guesser no nearer.
    void count(const std::string& client, Time now, std::string_view deed = {});

private:
    /// Drops the addresses whose counts are all older than the window.
    void forget(Time now);

    int allowed_;
    Duration window_;
    struct Deed {
        Time at;
        std::string what;
    };
    std::unordered_map<std::string, std::deque<Deed>> recent_; ///< Oldest first.
    Time swept_{};
};

} // namespace vendaro::server

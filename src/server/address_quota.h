#pragma once

#include "server/scheduler.h"

#include <deque>
#include <string>
#include <unordered_map>

namespace vendaro::server {

/// Counts how often each client address has done something within a window, so that nobody does
/// it without end, however many connections they open. Many players behind one address share its
/// count.
class AddressQuota {
public:
    /// `allowed` times within `window`; then not until the oldest of them is that old.
    AddressQuota(int allowed, Duration window) : allowed_(allowed), window_(window) {}

    /// Whether `client` may do it now.
    bool admits(const std::string& client, Time now);

    void count(const std::string& client, Time now);

private:
    /// Drops the addresses whose counts are all older than the window.
    void forget(Time now);

    int allowed_;
    Duration window_;
    std::unordered_map<std::string, std::deque<Time>> recent_; ///< Oldest first.
    Time swept_{};
};

} // namespace vendaro::server

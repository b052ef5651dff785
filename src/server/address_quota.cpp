/*
 * Keeps the times of recent counts for each address, and admits another while fewer than the
 * allowed number lie within the window. Asking records nothing, so a caller must also call count.
 */
#include "server/address_quota.h"

#include <iterator>

namespace vendaro::server {

bool AddressQuota::admits(const std::string& client, Time now)
{
    forget(now);
    const auto found = recent_.find(client);
    if (found == recent_.end())
        return true;
    std::deque<Time>& times = found->second;
    while (!times.empty() && times.front() <= now - window_)
        times.pop_front();
    return std::ssize(times) < allowed_;
}

void AddressQuota::count(const std::string& client, Time now)
{
    forget(now);
    std::deque<Time>& times = recent_[client];
    times.push_back(now);
    // Only the newest allowed_ times can matter: with 3 allowed, a fourth pushes out the oldest.
    if (std::ssize(times) > allowed_)
        times.pop_front();
}

void AddressQuota::forget(Time now)
{
    // Once a window, so that the map holds only the addresses of the last two.
    if (now < swept_ + window_)
        return;
    swept_ = now;
    std::erase_if(recent_, [this, now](const auto& entry) {
        return entry.second.empty() || entry.second.back() <= now - window_;
    });
}

} // namespace vendaro::server

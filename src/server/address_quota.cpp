#include "server/address_quota.h"

#include <algorithm>
#include <iterator>

namespace vendaro::server {

bool AddressQuota::admits(const std::string& client, Time now)
{
    forget(now);
    const auto found = recent_.find(client);
    if (found == recent_.end())
        return true;
    std::deque<Deed>& deeds = found->second;
    while (!deeds.empty() && deeds.front().at <= now - window_)
        deeds.pop_front();
    return std::ssize(deeds) < allowed_;
}

void AddressQuota::count(const std::string& client, Time now, std::string_view deed)
{
    forget(now);
    std::deque<Deed>& deeds = recent_[client];
    if (!deed.empty() &&
        std::ranges::any_of(deeds, [deed](const Deed& counted) { return counted.what == deed; }))
        return;
    deeds.push_back({now, std::string(deed)});
    if (std::ssize(deeds) > allowed_)
        deeds.pop_front();
}

void AddressQuota::forget(Time now)
{
    // Once a window, so that the map holds only the addresses of the last two.
    if (now < swept_ + window_)
        return;
    swept_ = now;
    std::erase_if(recent_, [this, now](const auto& entry) {
        return entry.second.empty() || entry.second.back().at <= now - window_;
    });
}

} // namespace vendaro::server

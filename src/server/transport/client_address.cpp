#include "server/transport/client_address.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace vendaro::server {
namespace {

/// As much of a text that is not an address as is kept to tell it apart.
constexpr std::size_t longestUnknown = 64;

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// `text` in its usual form, if it is an IPv4 or IPv6 address.
std::string normalised(std::string_view text)
{
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']')
        text = text.substr(1, text.size() - 2);
    const std::string address(text);
    std::array<char, INET6_ADDRSTRLEN> shown{};

    in_addr v4{};
    if (inet_pton(AF_INET, address.c_str(), &v4) == 1)
        return inet_ntop(AF_INET, &v4, shown.data(), shown.size());

    in6_addr v6{};
    if (inet_pton(AF_INET6, address.c_str(), &v6) != 1)
        return {};
    if (IN6_IS_ADDR_V4MAPPED(&v6)) {
        std::memcpy(&v4, &v6.s6_addr[12], sizeof v4);
        return inet_ntop(AF_INET, &v4, shown.data(), shown.size());
    }
    std::fill(std::begin(v6.s6_addr) + 8, std::end(v6.s6_addr), 0);
    return inet_ntop(AF_INET6, &v6, shown.data(), shown.size());
}

} // namespace

std::string clientAddress(std::string_view peer, std::string_view forwardedFor,
                          bool trustForwardedFor)
{
    std::string_view chosen = peer;
    if (trustForwardedFor) {
        const std::string_view last = trimmed(forwardedFor.substr(forwardedFor.rfind(',') + 1));
        if (!last.empty())
            chosen = last;
    }
    if (std::string address = normalised(chosen); !address.empty())
        return address;
    // An address with a port: IPv4 as "a.b.c.d:port", IPv6 as "[v6]:port".
    const auto colon = chosen.rfind(':');
    const bool bracketed =
        chosen.starts_with('[') && colon != std::string_view::npos && chosen[colon - 1] == ']';
    if (bracketed || chosen.find(':') == colon)
        if (std::string address = normalised(chosen.substr(0, colon)); !address.empty())
            return address;
    return std::string(chosen.substr(0, longestUnknown));
}

} // namespace vendaro::server

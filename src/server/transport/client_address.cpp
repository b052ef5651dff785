#include "server/transport/client_address.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

namespace vendaro::server {
namespace {

/// As much of a peer that is not an address as is kept to tell it apart.
constexpr std::size_t longestUnknown = 64;

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// `text` in its one written form, if it is an IPv4 address in dotted decimal or an IPv6 address,
/// the latter in brackets or not; IPv6 by its first 64 bits. Any other spelling is no address.
std::string normalised(std::string_view text)
{
    const bool bracketed = text.size() >= 2 && text.front() == '[' && text.back() == ']';
    if (bracketed)
        text = text.substr(1, text.size() - 2);
    const std::string address(text);
    std::array<char, INET6_ADDRSTRLEN> shown{};

    in_addr v4{};
    if (!bracketed && inet_pton(AF_INET, address.c_str(), &v4) == 1)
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

bool isPort(std::string_view text)
{
    if (text.empty() || text.size() > 5 ||
        !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    int port = 0;
    std::from_chars(text.data(), text.data() + text.size(), port);
    return port <= 65535;
}

/// The address in `entry`, with or without a port ("a.b.c.d:port", "[v6]:port"), in its one
/// written form; empty when the entry is anything else.
std::string addressOf(std::string_view entry)
{
    if (std::string address = normalised(entry); !address.empty())
        return address;
    const auto colon = entry.rfind(':');
    if (colon == std::string_view::npos || !isPort(entry.substr(colon + 1)))
        return {};
    const std::string_view host = entry.substr(0, colon);
    // Without brackets a colon before the port would make it part of an IPv6 address.
    if (!host.starts_with('[') && host.find(':') != std::string_view::npos)
        return {};
    return normalised(host);
}

} // namespace

std::string clientAddress(std::string_view peer, std::string_view forwardedFor,
                          bool trustForwardedFor)
{
    if (trustForwardedFor) {
        const std::string_view last = trimmed(forwardedFor.substr(forwardedFor.rfind(',') + 1));
        if (std::string address = addressOf(last); !address.empty())
            return address;
    }
    if (std::string address = addressOf(peer); !address.empty())
        return address;
    return std::string(peer.substr(0, longestUnknown));
}

} // namespace vendaro::server

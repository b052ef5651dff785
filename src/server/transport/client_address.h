#pragma once

#include <string>
#include <string_view>

namespace vendaro::server {

/// The address that a client's requests count for. It is the connection's `peer`, or, when a
/// reverse proxy in front is trusted, the last address of `forwardedFor` (the X-Forwarded-For
/// header), which that proxy appended; the ones before it are the client's own say. That entry
/// counts only when it is an address, with a port or without, and then in its one written form; an
/// entry that is anything else (another spelling, such as "001.2.3.4", or a word) counts as the
/// peer. An IPv6 address counts by its first 64 bits, which one network gets together.
std::string clientAddress(std::string_view peer, std::string_view forwardedFor,
                          bool trustForwardedFor);

} // namespace vendaro::server

#pragma once

#include <string>
#include <string_view>

namespace vendaro::server {

/// The address that a client's requests count for. It is the connection's `peer`, or, when a
/// reverse proxy in front is trusted, the last address of `forwardedFor` (the X-Forwarded-For
/// header), which that proxy appended; the ones before it are the client's own say. An IPv6
/// address counts by its first 64 bits, which one network gets together.
std::string clientAddress(std::string_view peer, std::string_view forwardedFor,
                          bool trustForwardedFor);

} // namespace vendaro::server

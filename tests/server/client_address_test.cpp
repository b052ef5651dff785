#include "server/transport/client_address.h"

#include <gtest/gtest.h>

#include <tuple>

namespace vendaro::server {
namespace {

TEST(ClientAddress, IsThePeerOrWhatTheTrustedProxyAppended)
{
    const std::tuple<std::string_view, std::string_view, bool, std::string_view> cases[] = {
        {"127.0.0.2", "203.0.113.7", false, "127.0.0.2"},
        {"127.0.0.1", "203.0.113.7", true, "203.0.113.7"},
        {"127.0.0.1", "6.6.6.6, 203.0.113.7", true, "203.0.113.7"},
        {"127.0.0.1", " 203.0.113.7:4711 ", true, "203.0.113.7"},
        {"127.0.0.1", "", true, "127.0.0.1"},
        {"::ffff:127.0.0.2", "", false, "127.0.0.2"},
        {"2001:db8:1:2:3:4:5:6", "", false, "2001:db8:1:2::"},
        {"2001:db8:1:2:ffff::9", "", false, "2001:db8:1:2::"},
        {"127.0.0.1", "[2001:db8:1:2::7]", true, "2001:db8:1:2::"},
        {"127.0.0.1", "[2001:db8:1:2::7]:4711", true, "2001:db8:1:2::"},
        {"127.0.0.1", "[::ffff:203.0.113.7]:4711", true, "203.0.113.7"},
        {"127.0.0.1", "2001:db8:1:2::7:4711", true, "2001:db8:1:2::"},
        {"127.0.0.1", "unknown", true, "unknown"},
    };
    for (const auto& [peer, forwarded, trusted, counted] : cases)
        EXPECT_EQ(clientAddress(peer, forwarded, trusted), counted) << peer << " / " << forwarded;
}

} // namespace
} // namespace vendaro::server

/*
 * Runs a table of connections through clientAddress and checks under which address each is
 * counted. Different spellings of one address lead to one result, and an IPv6 address is cut to
 * its first four groups, so hosts within one such network share a count.
 */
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
        {"127.0.0.1", "2001:DB8:1:2:0:0:0:7", true, "2001:db8:1:2::"},
        // An entry that is no address in its one written form counts as the proxy, so that no
        // spelling of an address, nor a word, gets a count of its own.
        {"127.0.0.1", "unknown", true, "127.0.0.1"},
        {"127.0.0.1", "001.2.3.5", true, "127.0.0.1"},
        {"127.0.0.1", "0x1.2.3.5", true, "127.0.0.1"},
        {"127.0.0.1", "1.2.3.5.", true, "127.0.0.1"},
        {"127.0.0.1", "1.2.3", true, "127.0.0.1"},
        {"127.0.0.1", "16909061", true, "127.0.0.1"},
        {"127.0.0.1", "001.2.3.5:4711", true, "127.0.0.1"},
        {"127.0.0.1", "1.2.3.5:port", true, "127.0.0.1"},
        {"127.0.0.1", "1.2.3.5:65536", true, "127.0.0.1"},
        {"127.0.0.1", "[2001:db8:1:2::7]:x", true, "127.0.0.1"},
        {"127.0.0.1", "fe80::1%eth0", true, "127.0.0.1"},
        {"::ffff:127.0.0.1", "1.2.3.5 junk", true, "127.0.0.1"},
    };
    for (const auto& [peer, forwarded, trusted, counted] : cases)
        EXPECT_EQ(clientAddress(peer, forwarded, trusted), counted) << peer << " / " << forwarded;
}

} // namespace
} // namespace vendaro::server

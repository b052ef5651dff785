/*
 * Packs values into their wire text, compares that text exactly, and feeds the decoders broken
 * input. A decoder answers bad input with an empty result, so accepted values are read through ->
 * or * and refusals are checked with EXPECT_FALSE. The tests share no state.
 */
#include "protocol/engine_io.h"
#include "protocol/socket_io.h"
#include "protocol/text.h"
#include "protocol/voice.h"

#include <gtest/gtest.h>

namespace vendaro::protocol {
namespace {

TEST(EngineIo, PayloadLengthsCountUtf16Units)
{
    std::string payload;
    engine_io::appendToPayload(payload, R"(42["m","é😀"])");
    engine_io::appendToPayload(payload, "2");
    // The length is 13 because é counts one unit and the emoji two; counting UTF-8 bytes would
    // give 16, counting characters 12.
    EXPECT_EQ(payload, R"(13:42["m","é😀"]1:2)");

    const auto packets = engine_io::decodePayload(payload);
    ASSERT_TRUE(packets);
    ASSERT_EQ(packets->size(), 2U);
    EXPECT_EQ((*packets)[0].data, R"(2["m","é😀"])");
    EXPECT_EQ((*packets)[1].type, engine_io::Type::Ping);
}

TEST(EngineIo, BrokenPayloadsAreRejectedWhole)
{
    // In "1:25" the length takes the 2, and the 5 left over has no length of its own. In "2:4😀"
    // the second unit would cut the emoji in half.
    for (const char* payload : {"1:25", "3:4a", "-1:2", ":2", "99999999999:2", "1:9", "2:4😀",
                                "2:4\xC3", "2:4\xED\xA0\x80", "2:4\xC0\x80"})
        EXPECT_FALSE(engine_io::decodePayload(payload)) << payload;
}

TEST(EngineIo, HandshakeIsChecked)
{
    const auto handshake = engine_io::decodeHandshake(
        R"({"sid":"a","upgrades":["websocket"],"pingInterval":25000,"pingTimeout":5000})");
    ASSERT_TRUE(handshake);
    EXPECT_TRUE(handshake->offersWebSocket);
    EXPECT_EQ(handshake->pingTimeoutMs, 5000);
    EXPECT_FALSE(engine_io::decodeHandshake(engine_io::encodeHandshake({"a", true, 0, 5000})));
}

TEST(SocketIo, IdZeroAsksForAnAcknowledgement)
{
    EXPECT_EQ(socket_io::decode(R"(20["a"])")->id, 0);
    EXPECT_EQ(socket_io::decode(R"(2["a"])")->id, std::nullopt);
    EXPECT_EQ(socket_io::decode(R"(2/,7["a"])")->body, R"(["a"])");
    EXPECT_EQ(socket_io::encode({socket_io::Type::Ack, 0, "[null]"}), "30[null]");
    // The last id does not fit an int, and "3[null]" is an acknowledgement that names no id.
    for (const char* text : {"", "51-[]", "0/admin", "2/,/admin,[]", "3[null]", "299999999999[]"})
        EXPECT_FALSE(socket_io::decode(text)) << text;
}

TEST(Text, MetaIsBase64OfTheDigits)
{
    EXPECT_EQ(encodeMeta(500), "NTAw");
    for (const int coins : {0, 50000, -7, -2147483647 - 1})
        EXPECT_EQ(decodeMeta(encodeMeta(coins)), coins);
    for (const char* meta : {"", "500", "YWJj", "OTk5OTk5OTk5OTk=", "MTIzNDU2Nzg5MDEyMzQ1Njc4"})
        EXPECT_EQ(decodeMeta(meta), std::nullopt) << meta;
}

TEST(Voice, FramesCarryASeatOfTheRoom)
{
    const std::string frame = voice::encodeFrame({3, "opus"});
    EXPECT_EQ(voice::decodeFrame(frame)->seat, 3);
    EXPECT_EQ(voice::decodeFrame(frame)->opus, "opus");
    // The second argument bounds the seats, so seat 3 is refused in a room of two.
    EXPECT_FALSE(voice::decodeFrame(frame, 2));
    EXPECT_FALSE(voice::decodeFrame(frame.substr(0, 1)));
}

} // namespace
} // namespace vendaro::protocol

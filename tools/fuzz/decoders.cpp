// Gives the same bytes to every decoder of the protocol, the server's and the device's. Whatever
// one lets through must come through again, unchanged, after it has been encoded.

#include "check.h"
#include "protocol/engine_io.h"
#include "protocol/events.h"
#include "protocol/http_answers.h"
#include "protocol/http_requests.h"
#include "protocol/requests.h"
#include "protocol/socket_io.h"
#include "protocol/text.h"
#include "protocol/voice.h"

#include <cstdint>

namespace {

using namespace vendaro::protocol;

// Input that decode refuses ends the trip without a finding. The comparison starts from the first
// encoding, not from the input, because a decoder may accept several spellings of one value.
// Comparing encoded forms also spares the decoded types an equality operator.
template <class Input, class Decode, class Encode>
void roundTrip(const Input& input, Decode decode, Encode encode)
{
    const auto first = decode(input);
    if (!first)
        return;
    const auto encoded = encode(*first);
    const auto second = decode(encoded);
    check(static_cast<bool>(second), "what was encoded can be decoded");
    // An encoding with a body member, such as an HTTP message, is compared by that body alone;
    // strings are compared whole.
    if constexpr (requires { encoded.body; })
        check(encode(*second).body == encoded.body, "a second trip changes nothing");
    else
        check(encode(*second) == encoded, "a second trip changes nothing");
}

// The fold over the comma operator makes one round trip for each listed type, left to right, so
// one body meets all their decoders.
template <class... Answers>
void tryAnswers(std::string_view body)
{
    (roundTrip(
         body, [](std::string_view text) { return decodeAnswer<Answers>(text); }, encodeAnswer),
     ...);
}

void tryMessage(std::string_view text)
{
    roundTrip(text, socket_io::decode, socket_io::encode);
    const auto packet = socket_io::decode(text);
    if (!packet)
        return;
    // The body goes to both the request and the event decoder whatever the packet's type says; the
    // answer decoders below wait for an Ack.
    roundTrip(packet->body, decodeRequest, encodeRequest);
    roundTrip(
        packet->body, [](std::string_view body) { return decodeEvent(body, 2); }, encodeEvent);
    if (packet->type == socket_io::Type::Ack)
        tryAnswers<PlayerDetail, RoomObject, PlayerConfigurationObject, ForegroundAnswer,
                   ReconnectAnswer, BankruptAnswer, PlayerScoreInfo>(packet->body);
}

// Joins the packets again after decodePayload has split them, which gives roundTrip an inverse to
// call. An empty list gives an empty payload.
std::string encodePayload(const std::vector<engine_io::Packet>& packets)
{
    std::string payload;
    for (const auto& [type, data] : packets)
        engine_io::appendToPayload(payload, engine_io::encode(type, data));
    return payload;
}

void tryHttp(const std::string& text)
{
    const HttpResponse response{200, text};
    roundTrip(response, decodeVersion, encodeVersion);
    roundTrip(response, decodeBoardCountries, encodeBoardCountries);
    roundTrip(response, decodeProfile, encodeProfile);
    roundTrip(response, decodeLeaderboard, encodeLeaderboard);
    check(decodeRoomAvailability({404, text}).has_value(), "an error status is never a success");

    // The input serves as the body of the POST and the PUT, and in the GET it takes the place of
    // the path.
    for (const HttpRequest& request :
         {HttpRequest{"POST", "/player/", "", text}, HttpRequest{"PUT", "/player/", "", text},
          HttpRequest{"GET", text}})
        roundTrip(request, decodeApiRequest, encodeApiRequest);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // ends_with is false for an empty view, so remove_suffix has a character to drop.
    if (text.ends_with('\n')) // as the seeds do
        text.remove_suffix(1);

    roundTrip(text, engine_io::decodePayload, encodePayload);
    roundTrip(text, engine_io::decodeHandshake, engine_io::encodeHandshake);
    roundTrip(text, voice::decodeHello, voice::encodeHello);
    roundTrip(
        text, [](std::string_view bytes) { return voice::decodeFrame(bytes); }, voice::encodeFrame);
    roundTrip(text, decodeMeta, encodeMeta);
    tryMessage(text);
    tryHttp(std::string(text));
    return 0;
}

/*
 * Writes the answers to requests as JSON arrays and reads them back. The first element is the
 * error, null on success, and what follows depends on the type of the answer. Encoding goes from
 * encodeAnswer() through encode() and values() to the text; decodeAnswer() looks at the error
 * first and leaves the rest to read(). values() and read() describe the same layouts, so a change
 * to one needs its match in the other.
 */
#include "protocol/answers.h"

#include "protocol/wire/record_fields.h"

namespace vendaro::protocol {
namespace wire {

// As templates on `F`, these lists of names and limits can serve writing and reading alike, which
// keeps the two from drifting apart.
template <class F>
void describe(F& field, Subject<F, BankruptAnswer> r)
{
    field("isWinnerDecided", r.isWinnerDecided);
}

template <class F>
void describe(F& field, Subject<F, PlayerScoreInfo> r)
{
    field("gamePlayed", r.gamePlayed, limits::count);
    field("gameWin", r.gameWin, limits::count);
    field("level", r.level, limits::keyword);
    field("name", r.name, limits::name);
    field("profilePic", r.profilePic, limits::picture);
    field("score", r.score, limits::coins);
    field("winRatio", r.winRatio, limits::Range{0, 100});
    field("worldRank", r.worldRank, limits::count);
    field("countryFlag", r.countryFlag, limits::keyword);
}

} // namespace wire

namespace {

using wire::Json;
using wire::OutJson;
using wire::Reader;
using wire::Writer;

/// The answers that travel as the JSON text of their record, not as an object.
template <class T>
constexpr bool isEmbedded =
    std::is_same_v<T, RoomObject> || std::is_same_v<T, PlayerConfigurationObject>;

// The result goes into the array as a string, so the record is JSON inside JSON and has to be
// parsed a second time.
template <class T>
std::string embed(const T& record)
{
    return wire::dump(Writer::write(record));
}

// Only a refusal fills the first element. A reconnect answer has three: null, whether the game has
// started, and the embedded room or snapshot.
template <class T>
OutJson values(const T& answer)
{
    if constexpr (std::is_same_v<T, Refusal>)
        return OutJson::array({wire::errorOf(answer)});
    else if constexpr (std::is_same_v<T, ForegroundAnswer>)
        return OutJson::array({nullptr, answer.started});
    else if constexpr (std::is_same_v<T, ReconnectAnswer>)
        return OutJson::array(
            {nullptr, std::holds_alternative<ReconnectionDataObject>(answer.room),
             std::visit([](const auto& room) { return embed(room); }, answer.room)});
    else if constexpr (isEmbedded<T>)
        return OutJson::array({nullptr, embed(answer)});
    else
        return OutJson::array({nullptr, Writer::write(answer)});
}

template <class T>
std::string encode(const T& answer)
{
    return wire::dump(values(answer));
}

// Overload resolution prefers this to the template, so Accepted never reaches values(), which
// would add a second element.
std::string encode(const Accepted&)
{
    return "[null]";
}

// Foreground and reconnect answers both carry this flag in second place.
bool started(const Json& body)
{
    return Reader::flag(wire::element(body, 1), "started", wire::Mode::Event);
}

template <class T>
T read(const Json& body, int seats)
{
    if constexpr (std::is_same_v<T, Accepted>) {
        return {};
    } else if constexpr (std::is_same_v<T, ForegroundAnswer>) {
        return {started(body)};
    } else if constexpr (std::is_same_v<T, ReconnectAnswer>) {
        // The flag has to be read first, as it alone tells which record the text in third place
        // holds.
        if (started(body))
            return {Reader::readEmbedded<ReconnectionDataObject>(wire::element(body, 2), seats)};
        return {Reader::readEmbedded<RoomObject>(wire::element(body, 2), seats)};
    } else if constexpr (isEmbedded<T>) {
        return Reader::readEmbedded<T>(wire::element(body, 1), seats);
    } else {
        return Reader::read<T>(wire::element(body, 1), {wire::Mode::Event, seats});
    }
}

} // namespace

std::string encodeAnswer(const Answer& answer)
{
    return std::visit([](const auto& a) { return encode(a); }, answer);
}

template <class T>
Result<T> decodeAnswer(std::string_view body, int seats)
{
    return wire::checked<T>([&]() -> Result<T> {
        const Json json = wire::parse(body);
        // Anything but null here is a refusal, and the elements after it are not read.
        if (const Json& error = wire::element(json, 0); !error.is_null())
            return wire::refusalOf(error);
        return read<T>(json, seats);
    });
}

// The template's body is visible only in this file, so a new answer type needs a line here, or its
// callers fail to link. Refusal has none because it comes back as a failure.
template Result<Accepted> decodeAnswer(std::string_view, int);
template Result<PlayerDetail> decodeAnswer(std::string_view, int);
template Result<RoomObject> decodeAnswer(std::string_view, int);
template Result<PlayerConfigurationObject> decodeAnswer(std::string_view, int);
template Result<ForegroundAnswer> decodeAnswer(std::string_view, int);
template Result<ReconnectAnswer> decodeAnswer(std::string_view, int);
template Result<BankruptAnswer> decodeAnswer(std::string_view, int);
template Result<PlayerScoreInfo> decodeAnswer(std::string_view, int);

} // namespace vendaro::protocol

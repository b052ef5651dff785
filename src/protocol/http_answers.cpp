/*
 * Writes the server's HTTP answers as JSON and reads them back on the device. A success wraps its
 * payload under "data" beside a true "status"; most decoders go through open, which settles
 * refusals before their callback looks at "data". Version, board and profile objects use describe
 * templates for both directions. Leaderboard rows are positional instead, so writeRow and readRow
 * must agree on the order of values.
 */
#include "protocol/http_answers.h"

#include "protocol/wire/fields.h"

namespace vendaro::protocol {
namespace wire {

template <class F>
void describe(F& field, Subject<F, VersionAnswer> r)
{
    // Codes other than the two constants in VersionAnswer pass too, so callers have to allow for
    // them.
    field("code", r.code, limits::count);
    field("message", r.message, limits::chatLine);
}

template <class F>
void describe(F& field, Subject<F, BoardCountry> r)
{
    field("name", r.name, limits::keyword);
    field("entryPrice", r.entryPrice, limits::amount);
    field("onlinePlayers", r.onlinePlayers, limits::count);
}

template <class F>
void describe(F& field, Subject<F, Profile> r)
{
    field("score", r.score, limits::coins);
    field("_id", r._id, limits::identifier);
    field("countryFlag", r.countryFlag, limits::keyword);
    field("profilePic", r.profilePic, limits::picture);
    field("name", r.name, limits::name);
}

} // namespace wire

namespace {

using wire::Json;
using wire::OutJson;
using wire::Reader;
using wire::Writer;

constexpr int firstErrorStatus = 400;
constexpr int mostBoards = 100;
constexpr std::size_t mostRows = 1000;
// One more than RankingRow has members: index 2 is written as an empty text and passed over on
// reading.
constexpr std::size_t valuesInRow = 6;
constexpr const char* keptForTomorrowMark = "keptForTomorrow";

HttpResponse success(OutJson data)
{
    return {200, wire::dump({{"status", true}, {"data", std::move(data)}})};
}

/// Checks the envelope and hands it to `read` when it says success.
template <class T, class Read>
Result<T> open(const HttpResponse& response, Read read)
{
    // The explicit return type lets a refusal and a plain T leave through the same lambda.
    return wire::checked<T>([&]() -> Result<T> {
        const Json body = wire::parse(response.body);
        Reader envelope(body, {wire::Mode::Record});
        // Either sign is enough: a 500 whose status is true and a 200 whose status is false are
        // both refusals. The member must be the JSON value true, so the text "true" does not
        // count.
        if (response.status >= firstErrorStatus || envelope.member("status") != true)
            return wire::refusalOf(body);
        return read(envelope);
    });
}

OutJson writeRow(const RankingRow& row)
{
    return OutJson::array({row.score, row.countryFlag, "", row.name, row.profilePic, row.rank});
}

// Takes an array, or an object whose values come in the order they were sent. Values past the
// sixth are still checked for length, then dropped.
RankingRow readRow(const OutJson& row)
{
    Reader::require(row.is_structured() && row.size() >= valuesInRow, "row");
    std::vector<std::string> values;
    for (const OutJson& value : row) {
        // Numbers become their JSON text, so 1500 gives "1500"; null, flags and nested values
        // become empty texts but keep their position.
        if (value.is_string())
            values.push_back(value.get<std::string>());
        else
            values.push_back(value.is_number() ? value.dump() : std::string());
        // This counts bytes, not code points. UTF-8 needs at most 4 bytes for a code point, so
        // 2048 bytes leave room for any picture of 512.
        Reader::require(values.back().size() <= 4 * limits::picture.max, "row");
    }
    return {values[0], values[1], values[3], values[4], values[5]};
}

/// A row may be an object that is read by position, so this answer is parsed with its key order.
/// Ordered objects copy their members as they grow, hence the bound on nesting.
OutJson parseInOrder(std::string_view text)
{
    // Body, data, rows and row are only four nested levels. The final false makes malformed text
    // yield a discarded value instead of an exception; decodeLeaderboard calls this after the same
    // text has gone through wire::parse.
    constexpr int deepest = 8;
    return OutJson::parse(
        text, [](int depth, OutJson::parse_event_t, OutJson&) { return depth <= deepest; }, false);
}

} // namespace

HttpResponse encodeHttpError(int status, const Refusal& refusal)
{
    return {status, wire::dump(wire::errorOf(refusal, {{"status", false}}))};
}

HttpResponse encodeHttpError(int status, std::string_view message)
{
    return encodeHttpError(status, Refusal{std::string(message)});
}

HttpResponse encodeKeptForTomorrow(const Refusal& refusal)
{
    OutJson body = wire::errorOf(refusal, {{"status", false}});
    body[keptForTomorrowMark] = true;
    return {keptForTomorrow, wire::dump(body)};
}

HttpResponse encodeKeptForTomorrow(std::string_view message)
{
    return encodeKeptForTomorrow(Refusal{std::string(message)});
}

bool isKeptForTomorrow(const HttpResponse& response)
{
    if (response.status != keptForTomorrow)
        return false;
    // A 429 whose body cannot be read counts as a busy server, not as a failure.
    const Result<bool> isMarked = wire::checked<bool>([&]() -> Result<bool> {
        const Json body = wire::parse(response.body);
        return Reader(body, {wire::Mode::Record}).member(keptForTomorrowMark) == true;
    });
    // The first test says that the body could be checked, the second what the check found.
    return isMarked && *isMarked;
}

HttpResponse encodeVersion(const VersionAnswer& version)
{
    return success(Writer::write(version));
}

Result<VersionAnswer> decodeVersion(const HttpResponse& response)
{
    return open<VersionAnswer>(response, [](Reader& envelope) {
        return Reader::read<VersionAnswer>(envelope.member("data"), {});
    });
}

HttpResponse encodeBoardCountries(const std::vector<BoardCountry>& boards)
{
    auto data = OutJson::array();
    for (const BoardCountry& board : boards)
        data.push_back(Writer::write(board));
    return success(std::move(data));
}

Result<std::vector<BoardCountry>> decodeBoardCountries(const HttpResponse& response)
{
    return open<std::vector<BoardCountry>>(response, [](Reader& envelope) {
        // An object is refused here even if its values look like boards.
        Reader::require(envelope.member("data").is_array(), "data");
        std::vector<BoardCountry> boards;
        for (const Json& entry : envelope.array("data", mostBoards))
            boards.push_back(Reader::read<BoardCountry>(entry, {}));
        return boards;
    });
}

HttpResponse encodeProfile(const std::optional<Profile>& profile)
{
    return success(profile ? Writer::write(*profile) : OutJson::object());
}

Result<std::optional<Profile>> decodeProfile(const HttpResponse& response)
{
    return open<std::optional<Profile>>(response, [](Reader& envelope) -> std::optional<Profile> {
        const Json& data = envelope.member("data");
        // empty() is true for null, [] and {}, but never for a JSON string, so the empty text
        // needs its own test.
        if (data.empty() || (data.is_string() && data.get<std::string>().empty()))
            return std::nullopt;
        return Reader::read<Profile>(data, {});
    });
}

HttpResponse encodeLeaderboard(const Leaderboard& leaderboard)
{
    auto rows = OutJson::array();
    for (const RankingRow& row : leaderboard.rows)
        rows.push_back(writeRow(row));
    // The data has two entries even without an own row: an empty array then takes its place, and
    // decodeLeaderboard reads that as no row.
    return success(
        OutJson::array({rows, leaderboard.own ? writeRow(*leaderboard.own) : OutJson::array()}));
}

Result<Leaderboard> decodeLeaderboard(const HttpResponse& response)
{
    return open<Leaderboard>(response, [&response](Reader& envelope) {
        // The count is checked before indexing, because operator[] past the end of a mutable JSON
        // array adds nulls instead of failing.
        Reader::require(envelope.array("data", 2).size() == 2, "data");
        OutJson body = parseInOrder(response.body);
        const OutJson& rows = body["data"][0];
        const OutJson& own = body["data"][1];
        Reader::require(rows.is_array() && rows.size() <= mostRows, "data");

        Leaderboard leaderboard;
        for (const OutJson& row : rows)
            leaderboard.rows.push_back(readRow(row));
        if (!own.empty())
            leaderboard.own = readRow(own);
        return leaderboard;
    });
}

HttpResponse encodeRoomAvailable()
{
    return success(OutJson::object());
}

std::optional<Failure> decodeRoomAvailability(const HttpResponse& response)
{
    if (response.status < firstErrorStatus)
        return std::nullopt;
    // With a status of 400 or more open never reaches the callback, so this is a failure in every
    // case; the lambda only completes the types.
    return open<bool>(response, [](Reader&) { return true; }).failure();
}

} // namespace vendaro::protocol

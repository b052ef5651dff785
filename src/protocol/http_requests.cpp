/*
 * Turns the home screen's requests into HTTP requests and back. encodeApiRequest picks an encode
 * overload by the variant's type; decodeApiRequest matches method and path in read and then
 * extracts the fields. Most requests are form posts, but a player update is a JSON PUT, and the
 * board list and room check are GETs without a body. Both directions share the path constants, and
 * length limits are applied only on decoding.
 */
#include "protocol/http_requests.h"

#include "protocol/text.h"
#include "protocol/wire/fields.h"

#include <algorithm>

namespace vendaro::protocol {
namespace {

constexpr std::string_view versionPath = "/checkVersion";
constexpr std::string_view boardsPath = "/boardCountries";
constexpr std::string_view profilePath = "/getProfile/";
// Serves two requests, told apart by method: POST creates a player, PUT updates one.
constexpr std::string_view playerPath = "/player/";
constexpr std::string_view leaderboardPath = "/leaderboard/1";
// A prefix, unlike the other paths: the room size and the code follow as two segments.
constexpr std::string_view roomPath = "/checkRoomAvailability/";

/// Builds a POST with form fields in the order given.
class Form {
public:
    explicit Form(std::string_view path)
        : request_{"POST", std::string(path), "application/x-www-form-urlencoded"}
    {
    }

    // Only the value is escaped, so keys must be plain names. Two calls give a body such as
    // platform=a&buildVersion=7.
    Form& add(std::string_view key, std::string_view value)
    {
        if (!request_.body.empty())
            request_.body += '&';
        request_.body += std::string(key) + '=' + percentEncode(value);
        return *this;
    }

    // Sends at most one account id. With both set, facebookId goes out and appleId is dropped;
    // deviceId is added even when empty.
    Form& add(const PlayerIdentification& player)
    {
        if (!player.facebookId.empty())
            add("facebookId", player.facebookId);
        else if (!player.appleId.empty())
            add("appleId", player.appleId);
        return add("deviceId", player.deviceId);
    }

    HttpRequest request() const { return request_; }

private:
    HttpRequest request_;
};

HttpRequest encode(const CheckVersion& r)
{
    return Form(versionPath)
        .add("platform", r.platform)
        .add("buildVersion", r.buildVersion)
        .request();
}

HttpRequest encode(const GetBoardCountries&)
{
    return {"GET", std::string(boardsPath)};
}

HttpRequest encode(const GetProfile& r)
{
    return Form(profilePath).add(r.player).request();
}

HttpRequest encode(const CreatePlayer& r)
{
    return Form(playerPath)
        .add("platform", r.platform)
        .add("name", r.name)
        .add("profilePic", r.profilePic)
        .add("countryFlag", r.countryFlag)
        .add("meta", r.meta)
        .add(r.player)
        .request();
}

HttpRequest encode(const UpdatePlayer& r)
{
    wire::OutJson body{{"playerId", r.playerId}};
    const auto add = [&body](const char* key, const std::string& value) {
        // An omitted key means no change, and readUpdate turns it back into an empty text. A field
        // therefore cannot be cleared this way.
        if (!value.empty())
            body[key] = value;
    };
    add("name", r.name);
    add("profilePic", r.profilePic);
    add("countryFlag", r.countryFlag);
    add("meta", r.meta);
    add("creditId", r.creditId);
    return {"PUT", std::string(playerPath), "application/json", wire::dump(body)};
}

HttpRequest encode(const GetLeaderboard& r)
{
    return Form(leaderboardPath).add(r.player).request();
}

HttpRequest encode(const CheckRoomAvailability& r)
{
    return {"GET", std::string(roomPath) + std::to_string(r.roomSize) + '/' +
                       percentEncode(r.privateRoomCode)};
}

HttpRequest encode(const UnknownRoute&)
{
    // No route in read matches this path, so it decodes to UnknownRoute again.
    return {"GET", "/"};
}

// The length is measured after decoding and in code points, so the six characters %C3%A9 count as
// one. A bad escape and an overlong text both fail under `key`.
std::string unescape(std::string_view escaped, const char* key, limits::Length length)
{
    auto text = percentDecode(escaped);
    wire::Reader::require(text && codePoints(*text) <= length.max, key);
    return std::move(*text);
}

std::string formField(const HttpRequest& request, const char* key, limits::Length length)
{
    // The field is cut out while the body is still escaped; decoding first would let an escaped &
    // inside a value split it.
    return unescape(rawField(request.body, key), key, length);
}

PlayerIdentification readPlayer(const HttpRequest& request)
{
    // The order follows the members of PlayerIdentification, not the order on the wire, since
    // fields are found by name. If a request carries both account ids, both are kept.
    return {formField(request, "deviceId", limits::identifier),
            formField(request, "facebookId", limits::identifier),
            formField(request, "appleId", limits::identifier)};
}

UpdatePlayer readUpdate(std::string_view body)
{
    const wire::Json object = wire::parse(body);
    wire::Reader field(object, {wire::Mode::Request});
    UpdatePlayer update;
    const auto change = [&field](const char* key, std::string& value, limits::Length length) {
        std::optional<std::string> given;
        field.omissible(key, given, length);
        // A missing key and an empty text end up the same: leave the field alone.
        value = given.value_or("");
    };
    field("playerId", update.playerId, limits::identifier);
    change("name", update.name, limits::name);
    change("profilePic", update.profilePic, limits::picture);
    change("countryFlag", update.countryFlag, limits::keyword);
    change("meta", update.meta, limits::keyword);
    // Only the length is bounded here, at 64 code points, so an id that decodes can still fail
    // isCreditId.
    change("creditId", update.creditId, limits::keyword);
    return update;
}

CheckRoomAvailability readRoomCheck(std::string_view segments)
{
    const std::size_t slash = segments.find('/');
    const auto size = parseInt(segments.substr(0, slash));
    // Without a slash, the substr above takes the whole text and does not throw. This check must
    // come before the next line, where npos + 1 would wrap to 0 and return the whole text as the
    // code. From 4/AB12 come size 4 and code AB12.
    wire::Reader::require(size && slash != std::string_view::npos, "roomSize");
    return {*size, unescape(segments.substr(slash + 1), "privateRoomCode", limits::identifier)};
}

ApiRequest read(const HttpRequest& request)
{
    // Without a query, find gives npos and the whole target is kept. The view points into
    // `request`.
    const auto path = std::string_view(request.target).substr(0, request.target.find('?'));
    const auto is = [&](std::string_view method, std::string_view route) {
        return request.method == method && path == route;
    };
    if (is("POST", versionPath))
        return CheckVersion{formField(request, "platform", limits::keyword),
                            formField(request, "buildVersion", limits::keyword)};
    if (is("GET", boardsPath))
        return GetBoardCountries{};
    if (is("POST", profilePath))
        return GetProfile{readPlayer(request)};
    if (is("POST", playerPath))
        return CreatePlayer{formField(request, "platform", limits::keyword),
                            formField(request, "name", limits::name),
                            formField(request, "profilePic", limits::picture),
                            formField(request, "countryFlag", limits::keyword),
                            formField(request, "meta", limits::keyword),
                            readPlayer(request)};
    if (is("PUT", playerPath))
        return readUpdate(request.body);
    if (is("POST", leaderboardPath))
        return GetLeaderboard{readPlayer(request)};
    if (request.method == "GET" && path.starts_with(roomPath))
        return readRoomCheck(path.substr(roomPath.size()));
    // An unknown route is a successful result; failures are left for known routes with bad fields.
    return UnknownRoute{};
}

} // namespace

bool isCreditId(std::string_view id)
{
    constexpr std::size_t shortest = 16, longest = 40;
    // The ranges are spelt out so that the locale plays no part and bytes above ASCII are refused.
    const auto isLetterOrDigit = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    };
    return id.size() >= shortest && id.size() <= longest &&
           std::ranges::all_of(id, isLetterOrDigit);
}

HttpRequest encodeApiRequest(const ApiRequest& request)
{
    // A new alternative in ApiRequest does not compile until it has an encode overload, but its
    // branch in read has to be remembered.
    return std::visit([](const auto& r) { return encode(r); }, request);
}

Result<ApiRequest> decodeApiRequest(const HttpRequest& request)
{
    return wire::checked<ApiRequest>([&] { return read(request); });
}

} // namespace vendaro::protocol

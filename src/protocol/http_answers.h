#pragma once

#include "protocol/refusals.h"
#include "protocol/result.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the server answers over HTTP. Each decoder checks the whole answer. A status of 400 or more
// with a JSON object, or a "status" that is not true, is a failure with `refused` set and the
// server's "message", "reason" and "detail".
namespace vendaro::protocol {

/// An HTTP answer, free of any HTTP library.
struct HttpResponse {
    int status = 200;
    std::string body = {};
    std::string_view contentType = "application/json";
};

struct VersionAnswer {
    static constexpr int current = 100;
    static constexpr int updateRequired = 101;

    int code = 0;
    std::string message;
};

struct BoardCountry {
    std::string name;
    int entryPrice = 0;
    int onlinePlayers = 0;
};

/// The answer to a profile fetch, create or update.
struct Profile {
    int score = 0;
    std::string _id;
    std::string countryFlag;
    std::string profilePic;
    std::string name;
};

/// One line of the leaderboard. Score and rank are shown as they were sent.
struct RankingRow {
    std::string score;
    std::string countryFlag;
    std::string name;
    std::string profilePic;
    std::string rank;
};

struct Leaderboard {
    std::vector<RankingRow> rows;
    std::optional<RankingRow> own;
};

/// The status of the answer to a reward that the profile's budget of today cannot pay. A busy
/// server answers with it too, so the answer also carries a mark: the device keeps the reward and
/// sends it again the next day; an older one keeps it and sends it again later, as after any
/// answer but a refusal (400).
inline constexpr int keptForTomorrow = 429;

/// An error with the refusal's sentence as "message", and its "reason" and "detail" beside it.
HttpResponse encodeHttpError(int status, const Refusal& refusal);
HttpResponse encodeHttpError(int status, std::string_view message);

/// The answer to a reward that today's budget cannot pay, with the mark that tells it from a busy
/// server's.
HttpResponse encodeKeptForTomorrow(const Refusal& refusal);
HttpResponse encodeKeptForTomorrow(std::string_view message);

/// Whether `response` says that a reward is kept for the next day, and not merely that the server
/// is busy.
bool isKeptForTomorrow(const HttpResponse& response);

HttpResponse encodeVersion(const VersionAnswer& version);
Result<VersionAnswer> decodeVersion(const HttpResponse& response);

HttpResponse encodeBoardCountries(const std::vector<BoardCountry>& boards);
Result<std::vector<BoardCountry>> decodeBoardCountries(const HttpResponse& response);

/// No profile means that the server knows no such player.
HttpResponse encodeProfile(const std::optional<Profile>& profile);
Result<std::optional<Profile>> decodeProfile(const HttpResponse& response);

HttpResponse encodeLeaderboard(const Leaderboard& leaderboard);
Result<Leaderboard> decodeLeaderboard(const HttpResponse& response);

HttpResponse encodeRoomAvailable();

/// Nothing when the room can be joined, which any status below 400 says.
std::optional<Failure> decodeRoomAvailability(const HttpResponse& response);

} // namespace vendaro::protocol

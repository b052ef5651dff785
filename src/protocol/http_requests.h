#pragma once

#include "protocol/result.h"

#include <string>
#include <string_view>
#include <variant>

// What the home screen asks of the server over HTTP.
namespace vendaro::protocol {

/// An HTTP request, free of any HTTP library.
struct HttpRequest {
    std::string method;
    std::string target; ///< Path and query, escaped.
    std::string contentType = {};
    std::string body = {};
};

/// Who is asking. A `facebookId` that is not empty takes the place of the `appleId`.
struct PlayerIdentification {
    std::string deviceId;
    std::string facebookId = {};
    std::string appleId = {};
};

struct CheckVersion {
    std::string platform;
    std::string buildVersion;
};

struct GetBoardCountries {};

struct GetProfile {
    PlayerIdentification player;
};

struct CreatePlayer {
    std::string platform;
    std::string name;
    std::string profilePic;
    std::string countryFlag;
    std::string meta; ///< The whole balance; see `encodeMeta`.
    PlayerIdentification player;
};

/// Empty fields stay as they are.
struct UpdatePlayer {
    std::string playerId;
    std::string name = {};
    std::string profilePic = {};
    std::string countryFlag = {};
    std::string meta = {};     ///< The coins just earned; see `encodeMeta`.
    std::string creditId = {}; ///< Names those coins, so that a repeat adds nothing.
};

/// Whether `id` can name a credit: 16 to 40 ASCII letters and digits.
bool isCreditId(std::string_view id);

struct GetLeaderboard {
    PlayerIdentification player;
};

struct CheckRoomAvailability {
    int roomSize = 0;
    std::string privateRoomCode;
};

/// A method and path that the server does not serve.
struct UnknownRoute {};

using ApiRequest = std::variant<CheckVersion, GetBoardCountries, GetProfile, CreatePlayer,
                                UpdatePlayer, GetLeaderboard, CheckRoomAvailability, UnknownRoute>;

/// The HTTP request that carries `request`; its target goes behind the server's base address.
HttpRequest encodeApiRequest(const ApiRequest& request);

/// What `request` asks for. Every text is UTF-8 and within its length in `limits`.
Result<ApiRequest> decodeApiRequest(const HttpRequest& request);

} // namespace vendaro::protocol

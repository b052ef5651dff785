#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The records that travel as JSON. Field names are the JSON keys, and seats count from 0.
namespace vendaro::protocol {

/// One room member. A player's own entry carries the secret id, the others' a public one.
struct PlayerDetail {
    int score = 0;
    int gamePlayed = 0;
    int gameWin = 0;
    std::string countryFlag;
    std::string _id;
    std::string name;
    std::string deviceId;
    std::string facebookId;
    bool isRobot = false;
    std::string platform;
    std::string profilePic;

    bool operator==(const PlayerDetail&) const = default;
};

/// A room that is being joined, with its members so far in seat order.
struct RoomObject {
    std::optional<std::string> privateRoomCode;
    bool isActive = false;
    std::string _id;
    int maxPlayer = 0;
    std::vector<PlayerDetail> playerDetails;

    bool operator==(const RoomObject&) const = default;
};

/// What a device needs to enter a game that started while it was away.
struct PlayerConfigurationObject {
    std::string roomId;
    int currentTurnIndex = 0;
    float turnTime = 0; ///< Milliseconds.
    std::vector<PlayerDetail> playerDetails;

    bool operator==(const PlayerConfigurationObject&) const = default;
};

/// One square of a snapshot.
struct City {
    std::string name;
    int availabilityStatus = 0; ///< A `city_status`.
    int buildStatus = 0;        ///< A `build_status`.
    int propertyCount = 0;
    int owner = 0; ///< A seat, or -1.

    bool operator==(const City&) const = default;
};

/// How many squares of each colour a seat owns.
struct CityColorCounts {
    int ORANGE = 0;
    int GRAY = 0;
    int GREEN = 0;
    int YELLOW = 0;
    int BLUE = 0;
    int BROWN = 0;
    int PINK = 0;
    int PURPLE = 0;

    bool operator==(const CityColorCounts&) const = default;
};

/// The values of `Ownership::status`.
inline constexpr std::string_view statusPlaying = "PLAYING";
inline constexpr std::string_view statusBankrupt = "BANKRUPT";
inline constexpr std::string_view statusKickout = "KICKOUT";

/// One seat of a snapshot.
struct Ownership {
    std::string playerId;
    std::string status;
    std::vector<int> ownedCities;
    CityColorCounts cityColorCounts;
    std::vector<int> readyToBuildCities;
    int score = 0;
    int tokenPosition = 0;
    int emptyTurnCount = 0;

    bool operator==(const Ownership&) const = default;
};

/// The snapshot of a running game. When `isActive` is false, no other field is carried.
struct ReconnectionDataObject {
    std::vector<City> cities;
    std::vector<Ownership> ownership;
    bool isActive = false;
    int currentTurnIndex = 0;
    bool isTurnStart = false;
    std::vector<PlayerDetail> playerDetails;
    std::optional<std::string> privateRoomCode;
    std::string _id;
    int maxPlayer = 0;

    bool operator==(const ReconnectionDataObject&) const = default;
};

/// The values of "action" in "sendBid" and "receiveBid".
inline constexpr std::string_view actionBid = "bid";
inline constexpr std::string_view actionFold = "fold";

} // namespace vendaro::protocol

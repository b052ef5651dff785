#pragma once

#include "protocol/limits.h"
#include "protocol/records.h"
#include "protocol/refusals.h"
#include "protocol/result.h"

#include <string>
#include <string_view>
#include <variant>

// What the acknowledgement of a request carries.
namespace vendaro::protocol {

/// Success, with nothing more to say.
struct Accepted {};

struct ForegroundAnswer {
    bool started = false;
};

/// The waiting room, or the snapshot once its game has started.
struct ReconnectAnswer {
    std::variant<RoomObject, ReconnectionDataObject> room;
};

struct BankruptAnswer {
    bool isWinnerDecided = false;
};

struct PlayerScoreInfo {
    int gamePlayed = 0;
    int gameWin = 0;
    std::string level;
    std::string name;
    std::string profilePic;
    int score = 0;
    int winRatio = 0; ///< Per cent.
    int worldRank = 0;
    std::string countryFlag;
};

using Answer = std::variant<Accepted, Refusal, PlayerDetail, RoomObject, PlayerConfigurationObject,
                            ForegroundAnswer, ReconnectAnswer, BankruptAnswer, PlayerScoreInfo>;

/// The body of the Socket.IO acknowledgement that carries `answer`, error first.
std::string encodeAnswer(const Answer& answer);

/// The answer of type `T`, a request's `Answer`, in the body of an acknowledgement; checked like an
/// event. A `Refusal` arrives as a failure with `refused` set, and its reason and detail.
template <class T>
Result<T> decodeAnswer(std::string_view body, int seats = limits::seats);

} // namespace vendaro::protocol

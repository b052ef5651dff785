/*
 * Converts the server's room and player messages into the structs the screens use. Both `roomOf`
 * overloads build their player list through `membersOf`, which keeps the order of the message, so
 * a player's position in the list remains the seat.
 */
#include "online/room_members.h"

#include "home/player_text.h"

#include <algorithm>

namespace vendaro {
namespace {

std::vector<Player_C> membersOf(const std::vector<protocol::PlayerDetail>& details)
{
    std::vector<Player_C> members;
    std::ranges::transform(details, std::back_inserter(members), Convert_PlayerStructToClassObj);
    return members;
}

} // namespace

Player_C Convert_PlayerStructToClassObj(const protocol::PlayerDetail& player)
{
    // Only the name goes through `cleanText`; the other texts are taken over unchanged.
    return {.player_Id = QString::fromStdString(player._id),
            .playerName = cleanText(QString::fromStdString(player.name)),
            .profilepic = QString::fromStdString(player.profilePic),
            .playerscore = player.score,
            .playercountryflag = QString::fromStdString(player.countryFlag),
            .playerfacebookid = QString::fromStdString(player.facebookId),
            .isRobot = player.isRobot,
            .playerdeviceid = QString::fromStdString(player.deviceId),
            .platform = QString::fromStdString(player.platform),
            .playerplayedgame = player.gamePlayed,
            .playerwingame = player.gameWin};
}

room_struct roomOf(const protocol::RoomObject& room)
{
    room_struct result{.roomId = QString::fromStdString(room._id),
                       .roomSize = room.maxPlayer,
                       .roomplayers = membersOf(room.playerDetails)};
    // The code stays nullopt unless the message has one, so "no code" and "empty code" remain
    // distinct.
    if (room.privateRoomCode)
        result.privateRoomCode = QString::fromStdString(*room.privateRoomCode);
    return result;
}

room_struct roomOf(const protocol::PlayerConfigurationObject& game)
{
    // The size is counted from the players, so four details give a `roomSize` of 4. The code is
    // not set and stays nullopt.
    return {.roomId = QString::fromStdString(game.roomId),
            .roomSize = static_cast<int>(game.playerDetails.size()),
            .roomplayers = membersOf(game.playerDetails)};
}

} // namespace vendaro

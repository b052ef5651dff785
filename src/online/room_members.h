#pragma once

#include "engine/run_record.h"
#include "protocol/records.h"

namespace vendaro {

/// A room as the server has described it.
struct room_struct {
    QString roomId;
    int roomSize = 0;
    std::optional<QString> privateRoomCode;
    std::vector<Player_C> roomplayers; ///< in seat order
};

Player_C Convert_PlayerStructToClassObj(const protocol::PlayerDetail& player);

room_struct roomOf(const protocol::RoomObject& room);

/// A running game is full, and no longer has a code.
room_struct roomOf(const protocol::PlayerConfigurationObject& game);

} // namespace vendaro

#pragma once

#include "board/game_controller_base.h"

namespace vendaro {

namespace protocol {
struct Ownership;
struct ReconnectionDataObject;
} // namespace protocol

/// Overwrites the game screen's state with the server's. Walks stop and pending steps are dropped,
/// so that nothing of the last turn runs on top of it. The caller has checked the ranges of its
/// values; a snapshot that contradicts itself or this table is dropped whole, and logged.
class RoomSnapshot : public GameControllerBase {
public:
    using GameControllerBase::GameControllerBase;

    /// Applies the snapshot of a turn change, and tells whether it could.
    bool setGameDataSyncOnPassTurn_onlinePlayer(const protocol::ReconnectionDataObject& snapshot);

    /// Applies the snapshot of a rejoin, and tells whether it could; lifts the reconnection panel
    /// either way.
    bool
    setRoom_CityInfoOnReconnection_onlinePlayer(const protocol::ReconnectionDataObject& snapshot);

private:
    void placeSeat(Seat seat, const protocol::Ownership& ownership);

    Slot<RoomSnapshot> slot_{engine(), *this};
};

} // namespace vendaro

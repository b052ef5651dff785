#pragma once

#include "common/seat.h"

#include <QString>

#include <optional>
#include <vector>

namespace vendaro {

/// A player's profile, as the game server knows it.
struct Player_C {
    QString player_Id;
    QString playerName;
    QString profilepic;
    int playerscore = 0;
    QString playercountryflag;
    QString playerfacebookid;
    bool isRobot = false;
    QString playerdeviceid;
    QString platform;
    int playerplayedgame = 0;
    int playerwingame = 0;
};

/// The online room being joined or played.
struct VendaroRoom {
    QString roomId;
    QString owner;
    int maxPlayer = 0;
    bool isPrivate = false;
    std::optional<QString> privateRoomCode;
    int turnTime = 0;
    QString name;
    int activeplayercount = 0;
    int realplayercount = 0;
    int virtualPlayercount = 0;
    Seat currentTurnIndex;
    QString countryBoard;
    int countryselection = 0;
};

/// What the home screen decides and the game screen goes by. Every home scene starts a fresh one.
struct RunRecord {
    bool isVirtualPlayer = false; ///< every seat but the first is played by the computer
    int player_Count = 0;
    int virtualPlayerCount = 0;
    int gameEntryFeesBoardWise = 0;
    int lanTagValue = 0; ///< the language index

    VendaroRoom Room;
    std::vector<Player_C> _Onlineplayers; ///< in seat order
    Player_C currentPlayer;
    Seat CurrentIndexInroom; ///< the seat of this device
    double waitTime = 0;     ///< the room's turn time in seconds
    QString privateRoomCode;
    QString DeviceToken;

    bool isreconnect = false;
    bool appIsInBackground = false;
    bool isDisconnectedDuetoPing = false;
    bool isSyncDataAfterSearchingScreen = false;
    bool isGameScene = false; ///< the search was left: a pending start must not load the game

    bool isPanelReset = false; ///< a panel lifted above the keyboard is to go back
    bool isSendmsgBtnClicked = false;
};

} // namespace vendaro

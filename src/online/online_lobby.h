#pragma once

#include "online/lobby_view.h"
#include "online/matchmaking.h"
#include "online/private_table.h"
#include "online/search_connectivity.h"

namespace vendaro {

/// The controllers of a LobbyView, for the home scene to own.
struct OnlineLobby {
    Engine& engine;
    LobbyView& view;

    Matchmaking matchmaking{engine, view};
    PrivateTable privateTable{engine, view.privateTablePanel};
    SearchConnectivity watcher{engine, view};
};

} // namespace vendaro

#pragma once

#include "online/search_panel.h"

namespace vendaro {

struct LobbyView;
struct room_struct;

/// A search, from Play to the load of the game screen: it connects, asks for a room, seats the
/// members as the server reports them, and counts down.
class Matchmaking : public Controller {
public:
    Matchmaking(Engine& engine, LobbyView& view);

    /// Opens the search panel of the stored mode, and connects. A private room is joined by the
    /// record's `privateRoomCode`, or made new when that is empty.
    void openSearch();

    bool isSearchShowing() const;

    /// The server has accepted the player, whose profile is now the record's `currentPlayer`.
    void OnConnectionDone_successfully();

    void OnJoinRoomDone_successfully(const room_struct& room);

    /// Seats the members of a game that started while this device was away.
    void OnPlayerConfigSet_successfully(const room_struct& room);

    /// A newcomer to a room that is full already is ignored.
    void OnNewPLayerJoined(const Player_C& player);

    /// Counts down for 2.5 s, takes the fee and loads the game. `turnTime` is in seconds.
    void OnGameStart_LoadBoard(int livePlayerCount, int robotPlayerCount, Seat onTurn,
                               double turnTime);

    /// Shows an error for 3 s, and closes the search panel 0.8 s after that.
    void displayErrorMsgtoUSer(const QString& message);

    /// Shows a message for 3 s, as an error is shown, and changes nothing else.
    void showNotice(const QString& message);

private:
    void OnServerInitialized();
    void populateCurrentPlayer();
    void savePlayerSettings();
    void enterGame();
    void PlayerSearchCancelBtnclicked();
    void removeSearchPanelOnCancelBtnClicked();
    void leaveSearch();
    void closePanels();

    /// Like `after`, but the task is dropped if another search has been opened by then.
    void afterInSearch(double seconds, Timer::Task task);

    LobbyView& view_;
    SearchPanel panel_;
    int searchSerial_ = 0;
    bool isSearchingPlayerCancelBtnClicked = false; ///< the exit dialog is up, so no coins fly
    Slot<Matchmaking> slot_{engine(), *this};
};

} // namespace vendaro

/*
 * Takes the player from the search panel into an online game. The server's answers drive it:
 * opening the search connects, a finished connection asks for a room, the joined room fills the
 * seats, and the start of the game sets off a short timed sequence that ends in loading the game
 * scene. The run's record and the settings carry the player, the room and its members between
 * these steps. Leaving can happen at any point, so delayed steps check that their search is still
 * the present one.
 */
#include "online/matchmaking.h"

#include "home/advertising.h"
#include "home/coin_credits.h"
#include "home/daily_bonus_widget.h"
#include "home/home_exit_dialog.h"
#include "home/initial_scene_ui_manager.h"
#include "home/mode_choice.h"
#include "home/player_text.h"
#include "home/wallet.h"
#include "online/lobby_view.h"
#include "online/online_game_playe_script.h"
#include "online/room_members.h"
#include "online/search_connectivity.h"
#include "platform/device.h"

namespace vendaro {
namespace {

using namespace ResourceManager;

namespace at {
// Seconds from the start of the game, not from the step before, so the values must keep rising:
// the chest closes at 2.2 and the scene loads 0.3 seconds later.
constexpr double coinsFly = 0.1;
constexpr double chestIsFull = 1.5;
constexpr double chestCloses = 2.2;
constexpr double gameLoads = 2.5;
} // namespace at

constexpr double errorTime = 3;
constexpr double panelClosesAfterError = 0.8;

} // namespace

Matchmaking::Matchmaking(Engine& engine, LobbyView& view)
    : Controller(engine), view_(view), panel_(engine, view.searchPanel)
{
    // The mode choice, the home screen and the exit dialog reach the search through these
    // callbacks. The dialog's two answers either leave the search or withdraw the cancel.
    instance<ModeChoice>().openOnlineSearch = [this] { openSearch(); };
    instance<InitialScene_UiManagerScript>().isSearching = [this] { return isSearchShowing(); };
    instance<HomeExitDialog>().leaveSearch = [this] { leaveSearch(); };
    instance<HomeExitDialog>().stayInSearch = [this] { isSearchingPlayerCancelBtnClicked = false; };
    view.searchPanel.cancelButton.onClick([this] { PlayerSearchCancelBtnclicked(); });
    view.InternetLoadingPanel.cancelButton.onClick(
        [this] { removeSearchPanelOnCancelBtnClicked(); });
}

bool Matchmaking::isSearchShowing() const
{
    return view_.searchPanel.shown();
}

void Matchmaking::openSearch()
{
    // A new number makes the delayed steps of an earlier search do nothing.
    ++searchSerial_;
    isSearchingPlayerCancelBtnClicked = false;
    instance<Advertising>().DestroyBannerAd();
    instance<Advertising>().RequestBanner();
    instance<DailyBonusWidget>().hideWindow();
    // The panel is opened for a private room under the same condition that later makes the
    // requested room private; the two must agree.
    panel_.open(!settings().isSet(PLAY_ONLINE_GAME));
    OnServerInitialized();
}

// Clears what an earlier game left in the record before connecting. Members left over would count
// towards the player limit, and a newcomer could be turned away from a room that still has seats.
// The local player is shown in the default seat until the server's list gives the real one.
void Matchmaking::OnServerInitialized()
{
    RunRecord& run = record();
    run._Onlineplayers.clear();
    run.isreconnect = false;
    run.appIsInBackground = false;
    run.isDisconnectedDuetoPing = false;
    run.isSyncDataAfterSearchingScreen = false;
    run.isGameScene = false;
    instance<SearchConnectivity>().isInitialSceneInternetOff = false;

    populateCurrentPlayer();
    panel_.OnNewPlayerjoinRoom_setPlayerInfoLayout(Seat(), run.currentPlayer);
    OnlineGamePlayeScript(engine()).Connection(run.currentPlayer, run.DeviceToken);
}

void Matchmaking::populateCurrentPlayer()
{
    // This must come before the player is put together, because the name is read from the settings
    // just below.
    if (settings().getString(USERNAME).isEmpty())
        setUserName(engine(), {});
    record().currentPlayer = {.playerName = cleanText(settings().getString(USERNAME)),
                              .profilepic = settings().getString(PLAYERIMAGE),
                              .playerscore = instance<CoinCredits>().serverBalance(),
                              .playercountryflag = settings().getString(PLAYERCOUNTRYFLAG),
                              .playerfacebookid = settings().getString(FACEBOOK_ID),
                              .playerdeviceid = device().uniqueIdentifier(),
                              .platform = device().platformName()};
}

void Matchmaking::OnConnectionDone_successfully()
{
    // The old room is forgotten before a new one is asked for, so a join that fails does not leave
    // its id in the settings.
    settings().setString(ROOMID, {});
    savePlayerSettings();
    panel_.OnNewPlayerjoinRoom_setPlayerInfoLayout(Seat(), record().currentPlayer);

    if (settings().getString(SELECTED_COUNTRY_NAME).isEmpty()) {
        settings().setInt(SELECTED_COUNTRY_INDEX, 0);
        settings().setString(SELECTED_COUNTRY_NAME, "world");
    }
    VendaroRoom& room = record().Room;
    // Assigning the whole structure also resets the fields not named here, so the id, code and
    // player counts of an earlier room do not linger.
    room = {.maxPlayer = record().player_Count,
            .isPrivate = !settings().isSet(PLAY_ONLINE_GAME),
            .countryBoard = settings().getString(SELECTED_COUNTRY_NAME)};
    if (room.isPrivate && !record().privateRoomCode.isEmpty())
        room.privateRoomCode = record().privateRoomCode;
    OnlineGamePlayeScript(engine()).JoinRoom(room);
}

void Matchmaking::savePlayerSettings()
{
    const Player_C& player = record().currentPlayer;
    settings().setString(PLAYERID, player.player_Id);
    settings().setString(USERNAME, player.playerName);
    settings().setString(PLAYERIMAGE, player.profilepic);
    settings().setString(PLAYERCOUNTRYFLAG, player.playercountryflag);
    settings().setString("playerfacebookid", player.playerfacebookid);
    settings().setInt("playerisvirtual", player.isRobot);
    settings().setInt("playedgame", player.playerplayedgame);
    settings().setInt("playerwingame", player.playerwingame);
    instance<CoinCredits>().setServerBalance(player.playerscore);
}

void Matchmaking::OnJoinRoomDone_successfully(const room_struct& room)
{
    RunRecord& run = record();
    run.Room.roomId = room.roomId;
    run.Room.maxPlayer = room.roomSize;
    run.Room.privateRoomCode = room.privateRoomCode;
    // A room without a code stores an empty one, which overwrites the code of an earlier private
    // room that the invitation text would otherwise still quote.
    const QString code = room.privateRoomCode.value_or(QString());
    settings().setString(ROOMID, room.roomId);
    settings().setString("room_private_code", code);
    panel_.showRoomCode(code);

    // The list is replaced, not extended, so a second answer for the same room adds nobody twice.
    // The local player's seat is found by comparing ids, as the position in the list is the seat.
    run._Onlineplayers = room.roomplayers;
    for (Seat seat : Seats(static_cast<int>(room.roomplayers.size()))) {
        const Player_C& member = room.roomplayers[seat.index()];
        if (member.player_Id == run.currentPlayer.player_Id)
            run.CurrentIndexInroom = seat;
        panel_.OnNewPlayerjoinRoom_setPlayerInfoLayout(seat, member);
    }
}

void Matchmaking::OnPlayerConfigSet_successfully(const room_struct& room)
{
    OnJoinRoomDone_successfully(room);
}

void Matchmaking::OnNewPLayerJoined(const Player_C& player)
{
    std::vector<Player_C>& members = record()._Onlineplayers;
    // Counted before the player is added, so it is also the index of the new seat: with two
    // members present the newcomer gets index 2. A player beyond the size of the game is ignored.
    const int count = static_cast<int>(members.size());
    if (count >= record().player_Count)
        return;
    members.push_back(player);
    panel_.OnNewPlayerjoinRoom_setPlayerInfoLayout(Seat::fromIndex(count), player);
}

void Matchmaking::OnGameStart_LoadBoard(int livePlayerCount, int robotPlayerCount, Seat onTurn,
                                        double turnTime)
{
    RunRecord& run = record();
    run.waitTime = turnTime;
    run.Room.realplayercount = livePlayerCount;
    run.Room.virtualPlayercount = robotPlayerCount;
    run.Room.currentTurnIndex = onTurn;
    settings().setInt(GAMESTARTED, 1);

    // The countdown needs the full list of members. With three known in a game for four, the
    // connection watcher is told of a pause instead and no scene is loaded from here.
    if (std::ssize(run._Onlineplayers) != run.player_Count) {
        instance<SearchConnectivity>().onApplicationPause(true);
        return;
    }
    afterInSearch(at::coinsFly, [this] {
        // Tested when the timer fires, because Cancel may be pressed after the sequence was
        // scheduled. The later steps still run, as the player may yet choose to stay.
        if (!isSearchingPlayerCancelBtnClicked)
            panel_.Deduct_AnimateCoins_onstartGame();
    });
    afterInSearch(at::chestIsFull, [this] { panel_.showChest(SearchPanel::Chest::Full); });
    afterInSearch(at::chestCloses, [this] { panel_.showChest(SearchPanel::Chest::Closed); });
    afterInSearch(at::gameLoads, [this] { enterGame(); });
}

void Matchmaking::enterGame()
{
    // The flag is true here when the search has been left, and the exchange uses it up. The panel
    // must also still be showing, since an error closes it without setting the flag.
    if (std::exchange(record().isGameScene, false) || !isSearchShowing())
        return;
    // The fee is taken only after the test above, so a player who left pays nothing. The balance
    // stops at zero: 100 coins less a fee of 250 leaves 0.
    setMetaData(engine(), std::max(0, getMetaData(engine()) - record().gameEntryFeesBoardWise));
    engine().loadScene(SceneId::GameScene);
}

void Matchmaking::displayErrorMsgtoUSer(const QString& message)
{
    showNotice(message);
    after(errorTime, [this] { afterInSearch(panelClosesAfterError, [this] { closePanels(); }); });
}

void Matchmaking::showNotice(const QString& message)
{
    view_.messagePanel.body.setText(message);
    view_.messagePanel.show();
    after(errorTime, [this] { view_.messagePanel.hide(); });
}

// Nothing is left yet: the exit dialog asks first, and its answer either leaves the search or
// clears the flag.
void Matchmaking::PlayerSearchCancelBtnclicked()
{
    instance<Advertising>().DestroyBannerAd();
    instance<HomeExitDialog>().onExitBtnclicked();
    isSearchingPlayerCancelBtnClicked = true;
}

// Cancelling from the reconnection overlay leaves directly, without the exit dialog.
void Matchmaking::removeSearchPanelOnCancelBtnClicked()
{
    isSearchingPlayerCancelBtnClicked = true;
    leaveSearch();
}

void Matchmaking::leaveSearch()
{
    // Stops a scene load that is already scheduled from going ahead.
    record().isGameScene = true;
    panel_.HideCoinAnimationOnSearchingPlayer();
    closePanels();
    OnlineGamePlayeScript(engine()).DisconnectPlayerOnExit(false);
}

// Gives back the daily bonus that openSearch hid, so both leaving and an error must end here.
void Matchmaking::closePanels()
{
    instance<DailyBonusWidget>().EnableDailybonusProp();
    instance<DailyBonusWidget>().showWindow();
    view_.searchPanel.hide();
    view_.InternetLoadingPanel.hide();
}

// The serial is copied when the step is scheduled. A step from search 1 that fires after search 2
// has opened compares 1 with 2 and is dropped. Closing a search does not change the number, so a
// task that must not run after that has to check for itself, as enterGame does.
void Matchmaking::afterInSearch(double seconds, Timer::Task task)
{
    after(seconds, [this, serial = searchSerial_, task = std::move(task)] {
        if (serial == searchSerial_)
            task();
    });
}

} // namespace vendaro

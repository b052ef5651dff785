/*
 * Runs the online session over one replaceable SocketManager. A search opens a connection,
 * OnServerConnect announces the player or returns to the stored room, and the answers lead on
 * through the AckCallback methods, while events go to dispatchServerEvent. Three flags steer this:
 * isPlayerAccepted_ tells whether the stored room belongs to this search, the record's isreconnect
 * whether a return is under way, and isGameOver whether a disconnect may pass unnoticed. Manager
 * may be null, or closed but still held, which is what isInterrupted() reports.
 */
#include "online/socket_io_vendaro_board.h"

#include "game_screen/game_view.h"
#include "game_screen/messages.h"
#include "game_screen/online_auction.h"
#include "online/internet_connectivity.h"
#include "online/matchmaking.h"
#include "online/online_game_playe_script.h"
#include "online/online_log.h"
#include "online/player_details.h"
#include "online/room_members.h"
#include "online/room_snapshot.h"
#include "online/server_events.h"
#include "platform/config.h"
#include "transactions/trading.h"

namespace vendaro {
namespace {

using namespace protocol;
using Client = SocketIO_VendaroBoard;

// The cap lies below the shortest possible wait, 5 * 0.5 = 2.5 s with the default randomization,
// so each of the ten attempts follows a wait of exactly 1 s.
constexpr SocketOptions firstConnection{
    .reconnectionDelay = 5, .reconnectionDelayMax = 1, .reconnectionAttempts = 10};
// The first wait is 2.5 to 7.5 s, the second 5 to 10 s, and from the third on the cap of 10 s
// applies.
constexpr SocketOptions reconnection{
    .reconnectionDelay = 5, .reconnectionDelayMax = 10, .reconnectionAttempts = 15};

constexpr double joinAnswerTime = 3.5;
constexpr ResourceManager::Key GETJOINROOMRESPONSE = "getjoinroomresponse";

constexpr auto cannotConnect = "Couldn't Connect to server.\n please try again!!";
constexpr auto poorConnection =
    "Couldn't Connect to server due to poor connection.\nplease try again!";
constexpr auto roomIsGone = "Either room is deleted or game is over";

} // namespace

/// Hands the answer or the refusal to `handler`. An answer that fails its checks is only logged.
template <class Answer, class Handler>
void Client::ask(const Request& request, Handler handler)
{
    // Without a connection the request is dropped and the handler never runs, so callers must not
    // count on an answer.
    if (!Manager)
        return;
    Manager->send(encodeRequest(request), [this, handler](std::string_view body) {
        const Result<Answer> answer = decodeAnswer<Answer>(body, seatLimit());
        if (answer || answer.failure().refused)
            std::invoke(handler, this, answer);
        else
            qCWarning(onlineLog, "Dropped an answer: %s", answer.failure().message.c_str());
    });
}

template <class RoomRequest, class Handler>
void Client::askAboutStoredRoom(Handler handler)
{
    const RoomRequest request{settings().getString(ResourceManager::ROOMID).toStdString(),
                              settings().getString(ResourceManager::PLAYERID).toStdString()};
    // Without both ids there is no room to return to, so the connection is given up instead of
    // asking.
    if (request.roomId.empty() || request.playerId.empty())
        checkServerIssue(cannotConnect);
    else
        ask<typename RoomRequest::Answer>(request, handler);
}

void Client::ConnectToVendaroServer_Request(PlayerConnect player)
{
    // Kept because it is sent only when OnServerConnect comes, and again if the connection has to
    // be retried before the player is accepted.
    player_ = std::move(player);
    isPlayerAccepted_ = false;
    isGameOver = false;
    open(firstConnection);
}

void Client::open(const SocketOptions& options)
{
    // SocketListener is a private base, so the conversion has to happen here; inside make_unique
    // it would not be accessible.
    SocketListener& listener = *this;
    Manager =
        std::make_unique<SocketManager>(engine(), config().text("serverUrl"), options, listener);
}

void Client::OnServerConnect()
{
    record().isDisconnectedDuetoPing = false;
    // Until the player is accepted, the stored room is that of an earlier game.
    record().isreconnect &= isPlayerAccepted_;
    // If the very first connection fails and a retry succeeds, OnReconnectAttempt has set
    // isreconnect, but the line above clears it again and the player is announced as usual.
    if (!record().isreconnect) {
        ask<PlayerDetail>(*player_, &Client::OnPlayerConnectionAckCallback);
        return;
    }
    if (auto* auction = engine().find<OnlineAuction>())
        auction->onReconnect();
    askAboutStoredRoom<AppInForeground>(&Client::OnAppForegroundAckCallback);
}

void Client::OnPlayerConnectionAckCallback(Reply<PlayerDetail> player)
{
    if (!player) {
        showError(refusalText(player.failure()));
        // Closes directly: no room has been joined yet, so there is none to quit.
        DisconnectSocket(true);
        return;
    }
    isPlayerAccepted_ = true;
    OnlineGamePlayeScript(engine()).OnPlayerConnected_SavePlaterSettings(
        Convert_PlayerStructToClassObj(*player));
}

void Client::playerJoinRoom_Request(const JoinRoom& request)
{
    if (!Manager)
        return;
    ask<RoomObject>(request, &Client::OnRoomJoinAckCallback);
    settings().setInt(GETJOINROOMRESPONSE, 0);
    // The timer hangs on this Manager, not on the client, and its callback uses Manager without a
    // null check, so it must not outlive the connection it watches.
    Manager->after(joinAnswerTime, [this] {
        if (!Manager->isClosed() && !settings().isSet(GETJOINROOMRESPONSE))
            checkServerIssue(cannotConnect);
    });
}

void Client::OnRoomJoinAckCallback(Reply<RoomObject> room)
{
    // Set for a refusal too, since only silence should trip the timer. An answer that fails its
    // checks does not get here, as ask() drops it, and so counts as silence.
    settings().setInt(GETJOINROOMRESPONSE, 1);
    if (room)
        OnplayerJoinRoomDone_Response(*room);
    else
        showError(refusalText(room.failure()));
}

void Client::OnplayerJoinRoomDone_Response(const RoomObject& room)
{
    OnlineGamePlayeScript(engine()).OnplayerJoinRoomDone(roomOf(room));
    record().appIsInBackground = false;
}

void Client::AppEnteredInForeground_Request()
{
    // No search has been started in this run, so there is no player to bring back.
    if (!player_)
        return;
    record().appIsInBackground = true; // so that the close shows nothing
    if (Manager)
        Manager->close();
    open(reconnection);
    // Must follow the close, because OnServerDisconnect clears the flag inside it. Setting it
    // after open() is early enough: the new manager reports nothing during its construction.
    record().isreconnect = true;
}

void Client::OnAppForegroundAckCallback(Reply<ForegroundAnswer> answer)
{
    if (!answer) {
        if (auto* screen = engine().find<GameView>())
            screen->reconnectionPanel.hide();
        showError(refusalText(answer.failure()), true);
    } else if (!isSearchShowing()) {
        return; // on the game screen, the next "nextTurn" goes on from here
    } else if (answer->started) {
        // The game began while the player was away, so the room's configuration is fetched and the
        // game screen opened from it. If the search is still on, the branch below rejoins the
        // waiting room.
        ask<PlayerConfigurationObject>(GetRoomConfiguration{},
                                       &Client::OngetRoomConfigurationAckCallback);
        record().isSyncDataAfterSearchingScreen = true;
    } else {
        askAboutStoredRoom<PlayerReconnect>(&Client::OnPlayerReconnectionAckCallback);
    }
}

void Client::OngetRoomConfigurationAckCallback(Reply<PlayerConfigurationObject> game)
{
    auto* matchmaking = engine().find<Matchmaking>();
    if (!matchmaking)
        return; // the countdown has opened the game screen in the meantime
    if (!game) {
        showError(refusalText(game.failure()));
        return;
    }
    // A configuration with four players for a game of two is dropped, because the seats on this
    // device are laid out by player_Count.
    if (std::ssize(game->playerDetails) != record().player_Count) {
        qCWarning(onlineLog, "Dropped a room configuration: its seats are not those of this game");
        return;
    }
    // Division by 1000.0 keeps the fraction: 15500 ms become 15.5 s.
    record().waitTime = game->turnTime / 1000.0;
    record().Room.currentTurnIndex = Seat::fromIndex(game->currentTurnIndex);
    matchmaking->OnPlayerConfigSet_successfully(roomOf(*game));
    engine().loadScene(SceneId::GameScene);
}

void Client::finishReconnection()
{
    // An ordinary "nextTurn" sends no request; only one that arrives while a reconnection is
    // pending does.
    if (record().isreconnect)
        askAboutStoredRoom<PlayerReconnect>(&Client::OnPlayerReconnectionAckCallback);
}

void Client::OnPlayerReconnectionAckCallback(Reply<ReconnectAnswer> answer)
{
    auto* snapshots = engine().find<RoomSnapshot>();
    if (!answer) {
        record().isreconnect = false;
        showError(snapshots ? roomIsGone : refusalText(answer.failure()), true);
    } else if (const auto* room = std::get_if<RoomObject>(&answer->room)) {
        // The answer holds one of two things. A RoomObject goes the same way as a fresh join; the
        // data of a running game is applied only if it is active and a RoomSnapshot exists to take
        // it.
        OnplayerJoinRoomDone_Response(*room);
    } else if (const auto& game = std::get<ReconnectionDataObject>(answer->room);
               game.isActive && snapshots) {
        snapshots->setRoom_CityInfoOnReconnection_onlinePlayer(game);
    }
}

void Client::send(const Request& request)
{
    ask<Accepted>(request, [](Client* client, Reply<Accepted> answer) {
        if (!answer)
            client->showError(client->refusalText(answer.failure()));
    });
}

void Client::tradeOffer_Request(const SendTradeOffer& offer)
{
    ask<Accepted>(offer, &Client::OnTradeOfferAckCallback);
}

void Client::OnTradeOfferAckCallback(Reply<Accepted> answer)
{
    if (answer)
        return;
    showError(refusalText(answer.failure()));
    if (auto* trading = engine().find<Trading>())
        trading->onOfferRefused();
}

void Client::passTurn_Request(bool isEmptyTurn)
{
    // Sent without an acknowledgement, so a refusal is not reported.
    if (Manager)
        Manager->send(encodeRequest(PassTurn{isEmptyTurn}));
}

void Client::bankrupt_Request()
{
    // Set before the answer, so that a disconnect in between already counts as expected. Without a
    // connection the flag keeps its value.
    isGameOver |= Manager != nullptr;
    ask<BankruptAnswer>(PlayerBankrupt{}, &Client::OnBankruptAckCallback);
}

void Client::OnBankruptAckCallback(Reply<BankruptAnswer> answer)
{
    if (!answer)
        showError(refusalText(answer.failure()));
    else if (!answer->isWinnerDecided)
        passTurn_Request(false);
}

void Client::getPlayerScoreInfoRequest(const GetPlayerScoreInfo& request)
{
    ask<PlayerScoreInfo>(request, &Client::playerScoreDetailInfoAckCallback);
}

void Client::playerScoreDetailInfoAckCallback(Reply<PlayerScoreInfo> info)
{
    if (!info)
        showError(refusalText(info.failure()));
    else if (auto* details = engine().find<PlayerDetails>())
        details->OnGetPlayerScoreDetailsInfoResponse_OnlinePlayer(*info);
}

void Client::OnEvent(std::string_view body)
{
    if (const Result<Event> event = decodeEvent(body, seatLimit()))
        dispatchServerEvent(engine(), *event);
    else
        qCWarning(onlineLog, "Dropped an event: %s", event.failure().message.c_str());
}

void Client::DisconnectSocket(bool isDisconnectSocket)
{
    if (!Manager)
        return;
    if (isDisconnectSocket) {
        // A live connection calls OnServerDisconnect(true) from inside this call, which may reset
        // Manager; do not use it afterwards.
        Manager->close();
        return;
    }
    isGameOver = true;
    send(QuitGame{});
    // Destroying the manager, unlike closing it, reports no disconnect. The handler for the
    // QuitGame answer goes with it and never runs.
    Manager.reset();
}

void Client::OnServerDisconnect(bool wasAsked)
{
    if (isGameOver) {
        Manager.reset();
        return;
    }
    // After a loss the manager would retry by itself; closing it leaves the return to
    // AppEnteredInForeground_Request. If the close was asked for, the state is Closed already, so
    // this second call reports nothing and does not recurse.
    Manager->close();
    record().isreconnect = false;

    // The flag above is cleared first, so that nothing the watcher starts is undone here. If
    // neither branch applies, the closed Manager stays.
    auto* watcher = engine().find<InternetConnectivity>();
    if (watcher && isConnectionInUse())
        watcher->onDisconnected(wasAsked);
    else if (!record().appIsInBackground && engine().isActiveScene(SceneId::InitialScene))
        DisconnectSocket(false);
}

void Client::OnReconnectAttempt()
{
    record().isreconnect = true;
}

void Client::OnReconnectFailed()
{
    checkServerIssue(poorConnection);
}

void Client::OnError(const QString& reason)
{
    qCInfo(onlineLog) << "Connection error:" << reason;
}

/// Reports a connection that cannot go on, and closes it.
void Client::checkServerIssue(const QString& message)
{
    if (isConnectionInUse())
        showError(message, true);
    if (Manager)
        Manager->close();
    // The close may have reset Manager already, if isGameOver was set; a second reset does no
    // harm.
    Manager.reset();
}

/// On the home screen every error ends the search.
void Client::showError(const QString& message, bool leavesGame)
{
    // Messages takes precedence, and only it is told leavesGame. With neither controller present
    // the message is lost.
    if (auto* messages = engine().find<Messages>())
        messages->displayErrorMsgtoUSer(message, leavesGame);
    else if (auto* matchmaking = engine().find<Matchmaking>())
        matchmaking->displayErrorMsgtoUSer(message);
}

bool Client::isSearchShowing() const
{
    const auto* matchmaking = engine().find<Matchmaking>();
    return matchmaking && matchmaking->isSearchShowing();
}

/// A refused search leaves its connection open, and that must not disturb an offline game.
bool Client::isConnectionInUse() const
{
    return isSearchShowing() || (isOnline() && engine().isActiveScene(SceneId::GameScene));
}

/// No seat that the server names may lie beyond this.
int Client::seatLimit() const
{
    // A count outside the range is moved to the nearer bound, so a player_Count of 0 gives
    // minSeats.
    return std::clamp(record().player_Count, minSeats, maxSeats);
}

} // namespace vendaro

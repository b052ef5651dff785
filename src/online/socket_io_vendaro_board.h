#pragma once

#include "online/socket_manager.h"
#include "platform/controller.h"
#include "protocol/requests.h"

namespace vendaro {

/// The online client. It owns the connection to the game server and runs its life: announcing the
/// player, joining a room, reconnecting and closing. It lasts for the whole run, and every search
/// starts it afresh. Screens reach it through OnlineGamePlayeScript.
class SocketIO_VendaroBoard : public Controller, private SocketListener {
public:
    using Controller::Controller;

    /// Forgets the last search, connects, and announces `player` once the connection is up.
    void ConnectToVendaroServer_Request(protocol::PlayerConnect player);

    /// Asks for a seat. A server that stays silent for 3.5 s is given up.
    void playerJoinRoom_Request(const protocol::JoinRoom& request);

    /// Sends a request whose answer matters only if it is a refusal.
    void send(const protocol::Request& request);

    /// Sends the holder's offer. A refusal also gives the holder Done and the action bar back.
    void tradeOffer_Request(const protocol::SendTradeOffer& offer);

    void passTurn_Request(bool isEmptyTurn);
    void bankrupt_Request();
    void getPlayerScoreInfoRequest(const protocol::GetPlayerScoreInfo& request);

    /// Closes the connection and opens a new one, which returns to the room.
    void AppEnteredInForeground_Request();

    /// Closes directly if `isDisconnectSocket`, and otherwise leaves the room first.
    void DisconnectSocket(bool isDisconnectSocket);

    /// The connection has ended although the room was never left.
    bool isInterrupted() const { return Manager && Manager->isClosed(); }

    /// The last step of every "nextTurn": asks for the snapshot that completes a reconnection.
    void finishReconnection();

    /// The player has left the game or is out of it, so a disconnect is no news.
    bool isGameOver = false;

private:
    void OnServerConnect() override;
    void OnServerDisconnect(bool wasAsked) override;
    void OnEvent(std::string_view body) override;
    void OnReconnectAttempt() override;
    void OnReconnectFailed() override;
    void OnError(const QString& reason) override;

    template <class Answer, class Handler>
    void ask(const protocol::Request& request, Handler handler);

    template <class Request, class Handler>
    void askAboutStoredRoom(Handler handler);

    template <class Answer>
    using Reply = const protocol::Result<Answer>&;

    void OnPlayerConnectionAckCallback(Reply<protocol::PlayerDetail> player);
    void OnRoomJoinAckCallback(Reply<protocol::RoomObject> room);
    void OnAppForegroundAckCallback(Reply<protocol::ForegroundAnswer> answer);
    void OngetRoomConfigurationAckCallback(Reply<protocol::PlayerConfigurationObject> game);
    void OnPlayerReconnectionAckCallback(Reply<protocol::ReconnectAnswer> answer);
    void OnBankruptAckCallback(Reply<protocol::BankruptAnswer> answer);
    void OnTradeOfferAckCallback(Reply<protocol::Accepted> answer);
    void playerScoreDetailInfoAckCallback(Reply<protocol::PlayerScoreInfo> info);
    void OnplayerJoinRoomDone_Response(const protocol::RoomObject& room);

    void open(const SocketOptions& options);
    void checkServerIssue(const QString& message);
    void showError(const QString& message, bool leavesGame = false);
    bool isSearchShowing() const;
    bool isConnectionInUse() const;
    int seatLimit() const;

    std::unique_ptr<SocketManager> Manager;
    std::optional<protocol::PlayerConnect> player_;
    bool isPlayerAccepted_ = false;
};

} // namespace vendaro

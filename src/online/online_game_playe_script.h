#pragma once

#include "common/seat.h"
#include "common/square.h"

#include <optional>

class QString;

namespace vendaro {

class Engine;
class SocketIO_VendaroBoard;
struct Player_C;
struct VendaroRoom;
struct room_struct;

/// The one door between the screens and the online client. It holds no state, so make one for each
/// call. A request made without a connection is dropped; a refused one shows the server's reason.
class OnlineGamePlayeScript {
public:
    explicit OnlineGamePlayeScript(Engine& engine) : engine_(engine) {}

    /// Starts a new client, which connects and announces `player`.
    void Connection(const Player_C& player, const QString& deviceToken);
    void JoinRoom(const VendaroRoom& room);

    /// Closes the connection: directly if `isDisconnectSocket`, and otherwise after "quitGame".
    void DisconnectPlayerOnExit(bool isDisconnectSocket);

    void appInBg();

    /// Closes the connection and opens it again as a reconnection.
    void appInFg();

    void rollDice(int diceValue);
    void PassTurnToNextPlayer(bool isEmptyTurn);
    void buyCity(Square square);
    void mortgageCity(Square square);
    void redeemCity(Square square);
    void buildHouse_HotelOnCity(Square square, int levelReached);
    void sellHouse_HotelOnCity(Square square, int levelsSold);
    void tradeCity(Square square, int offerAmount);
    void tradeCityDecision(Square square, int offerAmount, Seat buyer, bool isAccepted);
    void sendInitiateAuctionRequest(Square square);

    /// Without an amount it is a fold.
    void sendBid_FoldRequest(Square square, std::optional<int> amount);

    /// Also stops the turn timer, whether or not anything can be sent.
    void declaredBankrupt();

    void SendMessagetoUser(Seat receiver, const QString& message);
    void getPlayerScoreInfo(const QString& playerId);

    /// The client's calls back into the home screen. They do nothing once that has ended.
    void OnPlayerConnected_SavePlaterSettings(const Player_C& player);
    void OnplayerJoinRoomDone(const room_struct& room);

private:
    SocketIO_VendaroBoard& client() const;

    Engine& engine_;
};

} // namespace vendaro

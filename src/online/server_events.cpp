/*
 * Routes each decoded server event to the one controller that acts on it. dispatchServerEvent
 * unpacks the variant, overload resolution among the `handle` functions settles the controller's
 * type, and deliver looks that controller up in the engine and calls the handler if it exists. The
 * handlers turn wire values into the game's own types, such as indexes into Seat, and hold little
 * logic; the exceptions are Kickout and NextTurn, where the order of the steps matters.
 */
#include "online/server_events.h"

#include "board/online_turns.h"
#include "game_screen/game_over.h"
#include "game_screen/messages.h"
#include "game_screen/online_auction.h"
#include "online/chat.h"
#include "online/matchmaking.h"
#include "online/room_members.h"
#include "online/room_snapshot.h"
#include "online/socket_io_vendaro_board.h"
#include "online/turn_replays.h"
#include "transactions/remote_actions.h"

namespace vendaro {
namespace {

using namespace protocol;

Seat seat(int wireIndex)
{
    // The indexes come from events decoded against the client's seatLimit(), so the range is dealt
    // with before this point.
    return Seat::fromIndex(wireIndex);
}

// The event table: one `handle` for each event, whose first parameter is the controller it is for.

void handle(Matchmaking& lobby, const NewPlayerJoin& e)
{
    lobby.OnNewPLayerJoined(Convert_PlayerStructToClassObj(e.player));
}

void handle(Matchmaking& lobby, const StartBoard& e)
{
    // Milliseconds become whole seconds and the rest is cut off: a turnTime of 15500 gives 15.
    const int wholeSeconds = e.turnTime / 1000;
    lobby.OnGameStart_LoadBoard(e.livePlayerCount, e.robotPlayerCount, seat(e.currentTurnIndex),
                                wholeSeconds);
}

void handle(TurnReplays& replays, const MoveTokenPosition& e)
{
    replays.OnMoveTokebnPosition(e.diceValue, seat(e.currentTurnIndex));
}

void handle(TurnReplays& replays, const BoughtCity& e)
{
    replays.OnCityPurchahed(seat(e.currentTurnIndex), e.cityIndex);
}

void handle(TurnReplays& replays, const LandOnTaxableProperty& e)
{
    replays.onlinePlayer_LandsOnTaxableProperty(QString::fromStdString(e.currentPlayerId),
                                                seat(e.currentTurnIndex), e.diceValue, e.amount,
                                                e.reason);
}

void handle(TurnReplays& replays, const LandOnRentableProperty& e)
{
    // Both seats have the same type, so swapping them would still compile: the owner comes first,
    // then the player whose turn it is.
    replays.onlinePlayer_LandsOnRentableProperty(seat(e.ownerPlayerIndex), seat(e.currentTurnIndex),
                                                 e.rentAmount);
}

void handle(TurnReplays& replays, const PlayerBankrupted& e)
{
    replays.setCitiesSoldOutWhenDeclaredBankrupt_onLine(seat(e.currentTurnIndex));
}

void handle(TurnReplays& replays, const PlayerWon& e)
{
    replays.setWinner_onLine(seat(e.winnerIndex));
}

void handle(RemoteActions& actions, const MortgagedCity& e)
{
    actions.onlinePlayer_OnMortgagedProperty(seat(e.currentTurnIndex), e.cityIndex);
}

void handle(RemoteActions& actions, const RedeemedCity& e)
{
    actions.onlinePlayer_OnRedeemedProperty(seat(e.currentTurnIndex), e.cityIndex, e.redeemAmount);
}

void handle(RemoteActions& actions, const BuiltHouseHotel& e)
{
    actions.onlinePlayer_OnBuiltHouseHotelOnProperty(seat(e.currentTurnIndex), e.cityIndex,
                                                     e.houseToBuild, e.amountToBuild);
}

void handle(RemoteActions& actions, const SoldHouseHotel& e)
{
    actions.onlinePlayer_OnSoldHouseHotelOnProperty(seat(e.currentTurnIndex), e.cityIndex,
                                                    e.houseToSell, e.amountToSell);
}

void handle(RemoteActions& actions, const ReceiveTradeOffer& e)
{
    actions.onlinePlayer_OnTradeCityRequestReceived(seat(e.currentTurnIndex), e.cityIndex,
                                                    seat(e.ownerIndex), e.offerAmount);
}

void handle(RemoteActions& actions, const ReceiveTradeDecision& e)
{
    // The order differs from that of the offer above: here the owner's seat leads, the buyer's
    // follows, and the city comes third.
    actions.onlinePlayer_OnTradeDecisionReceived(seat(e.ownerIndex), seat(e.buyerIndex),
                                                 e.cityIndex, e.offerAmount, e.decision);
}

void handle(OnlineAuction& auction, const StartAuction& e)
{
    auction.displayAuctionLayout_Online(e.cityIndex, seat(e.initiator));
}

void handle(OnlineAuction& auction, const ReceiveBid& e)
{
    // The seat that has just acted goes before the one that is to act next.
    auction.onReceivedBid_Fold_OnlinePlayer(e.action, e.bidAmount, e.cityIndex, e.isDone,
                                            seat(e.lastBidder), seat(e.nextBidder));
}

void handle(Messages& messages, const Kickout& e)
{
    messages.displayErrorMsgtoUSer(messages.text("kicked_out_msg").arg(e.maxAllowedEmptyTurn),
                                   true);
    // With this set, a disconnect that follows only releases the connection in OnServerDisconnect;
    // it is not passed on as an interruption.
    messages.instance<SocketIO_VendaroBoard>().isGameOver = true;
    // The message takes the player home; the panel beneath it says what has become of the seat.
    messages.instance<GameOver>().showBankruptPanel();
}

void handle(Chat& chat, const NewMessage& e)
{
    chat.onReceivedMessage_onlinePlayer(seat(e.senderPlayerIndex),
                                        QString::fromStdString(e.message));
}

// Addressed to the client and not to a controller of the game screen, because finishReconnection()
// must run even where there is no RoomSnapshot.
void handle(SocketIO_VendaroBoard& client, const NextTurn& e)
{
    if (auto* snapshots = client.engine().find<RoomSnapshot>()) {
        OnlineTurns& turns = client.instance<OnlineTurns>();
        // Asked before the snapshot names the next seat.
        const bool isCutOff = turns.isOwnTurnRunningOut();
        // A snapshot that is refused leaves this device's position as it was, but the turn that
        // the server has named starts all the same: nobody else can start it.
        if (e.syncData.isActive)
            snapshots->setGameDataSyncOnPassTurn_onlinePlayer(e.syncData);
        turns.setNextPlayerTurn_onLine(seat(e.nextTurnIndex),
                                       QString::fromStdString(e.nextPlayerId));
        // Told only after the turn has moved on, from the answer taken beforehand; by now the
        // question would be about the new turn.
        if (isCutOff)
            turns.tellTimeRanOut();
    }
    // Comes last, so that the snapshot it may ask for is requested once this turn has been
    // applied.
    client.finishReconnection();
}

/// Of all the `handle`s, `handler` picks the one for this event and so names its controller.
template <class SomeEvent, class Target>
void deliver(Engine& engine, const SomeEvent& event, void (*handler)(Target&, const SomeEvent&))
{
    // A controller that does not exist at the moment is no error: the event is dropped and not
    // kept for later.
    if (Target* target = engine.find<Target>())
        handler(*target, event);
}

} // namespace

void dispatchServerEvent(Engine& engine, const Event& event)
{
    // Passing the bare name `handle` lets the compiler deduce Target from the only overload that
    // takes E. For NewMessage that is Chat. An alternative of Event with no `handle`, or with two,
    // does not compile, so a new event needs exactly one.
    std::visit([&engine]<class E>(const E& e) { deliver<E>(engine, e, handle); }, event);
}

} // namespace vendaro

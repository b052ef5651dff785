/*
 * Replaces the ledger, the board and the seats' states with those of a server snapshot. The new
 * ledger and board are built aside and checked first, so a refused snapshot leaves the game as it
 * was. An accepted one stops what is pending, swaps the state in, redraws the table from it and
 * resets the turn timers. A rejoin runs through the same path and then also clears the auction,
 * chat and reconnection state.
 */
#include "online/room_snapshot.h"

#include "board/board_view.h"
#include "board/game_conroller.h"
#include "board/online_turns.h"
#include "board/square_painter.h"
#include "board/token_layout.h"
#include "board/token_walk.h"
#include "game_screen/game_view.h"
#include "game_screen/money_animation.h"
#include "game_screen/online_auction.h"
#include "game_screen/seat_setup.h"
#include "game_screen/ui_manager.h"
#include "protocol/records.h"
#include "rules/holdings.h"

namespace vendaro {
namespace {

using protocol::ReconnectionDataObject;

ColorCounts colorCountsOf(const protocol::CityColorCounts& wire)
{
    // On the wire a complete pair is a plain 2.
    ColorCounts counts{{0, wire.ORANGE, 0, wire.GREEN, wire.YELLOW, wire.BLUE, wire.BROWN,
                        wire.PINK, wire.PURPLE}};
    std::ranges::replace(counts.counts, 2, ColorCounts::completePair);
    return counts;
}

Ledger ledgerOf(const ReconnectionDataObject& snapshot)
{
    Ledger ledger;
    // The four arrays grow together, one entry per seat, so the same index means the same seat in
    // each of them.
    for (const protocol::Ownership& seat : snapshot.ownership) {
        ledger.scoreArr.append(seat.score);
        ledger.ownerPropertyArray.append(seat.ownedCities);
        ledger.ownedPropertyCountArray.append(colorCountsOf(seat.cityColorCounts));
        ledger.cityReadyToBuild.append(seat.readyToBuildCities);
    }
    return ledger;
}

/// Names, prices and rents stay this device's own.
Board boardOf(const ReconnectionDataObject& snapshot, Board board)
{
    // `board` is a copy, so the live board is untouched until the snapshot is accepted. If the two
    // lists differ in length, squares past the shorter one keep this device's values.
    for (std::size_t square = 0; square < std::min(board.size(), snapshot.cities.size());
         ++square) {
        const protocol::City& wire = snapshot.cities[square];
        vendaro_city& city = board[square];
        city.availability_status = static_cast<city_status>(wire.availabilityStatus);
        city.build_status = static_cast<build_status>(wire.buildStatus);
        city.property_count = wire.propertyCount;
        // A negative owner means nobody: -1 gives nullopt, 2 gives the seat with index 2.
        city.owner = wire.owner < 0 ? std::nullopt : std::optional(Seat::fromIndex(wire.owner));
    }
    return board;
}

} // namespace

bool RoomSnapshot::setGameDataSyncOnPassTurn_onlinePlayer(const ReconnectionDataObject& snapshot)
{
    const Seat onTurn = Seat::fromIndex(snapshot.currentTurnIndex);
    Ledger newLedger = ledgerOf(snapshot);
    Board newBoard = boardOf(snapshot, board());
    // The seat count is compared before the rules look at the contents: a snapshot of three seats
    // is refused in a game of four, as is one whose seat on turn is not in its own ledger.
    const bool fitsTable =
        newLedger.scoreArr.size() == ledger().scoreArr.size() && newLedger.scoreArr.has(onTurn);
    if (const auto fault = fitsTable ? rules::findInconsistency(newBoard, newLedger)
                                     : "its seats are not those of this game") {
        qWarning("Dropped a snapshot: %s", fault->c_str());
        return false;
    }

    GameConroller& turns = instance<GameConroller>();
    // Pending steps belong to the old position, so they are voided before the new one is put in
    // place.
    turns.voidPendingSteps();
    turns.currentTurnIndex = onTurn;
    ledger() = std::move(newLedger);
    board() = std::move(newBoard);

    // `placeSeat` adds the bankrupt seats again. Without the clearing, a seat would be listed once
    // more with each snapshot.
    instance<uiManager>().looserArray.clear();
    for (Seat seat : seats())
        placeSeat(seat, snapshot.ownership[seat.index()]);
    // Drawing comes after the ledger, board and seats have been replaced, since it shows them.
    // Walks are halted before the tokens are placed.
    instance<SeatSetup>().showSeats();
    instance<TokenWalk>().standStill();
    instance<TokenLayout>().placeAll();
    instance<SquarePainter>().paintAll();
    instance<SquarePainter>().setMortgaged_bankruptCityLayer();

    instance<OnlineTurns>().resetTimers();
    instance<OnlineTurns>().setDiceTouchEnabledDesabled_onLine(onTurn);
    return true;
}

bool RoomSnapshot::setRoom_CityInfoOnReconnection_onlinePlayer(
    const ReconnectionDataObject& snapshot)
{
    // A refused snapshot leaves this device's position as it was, but the device is back in the
    // room all the same: the next turn change brings the server's position again.
    const bool isApplied = setGameDataSyncOnPassTurn_onlinePlayer(snapshot);
    if (isApplied) {
        OnlineAuction& auction = instance<OnlineAuction>();
        // No auction is carried over: there is no city in it, and the automatic fold counts as
        // sent.
        auction.cityIndexInAuction.reset();
        auction.isAutomaticFoldSent = true;
        instance<MoneyAnimation>().isneedMoneyAnimInAuction = true;
        instance<GameConroller>().setAllLayoutsInvisible();
        boardView().seats[seatOnTurn()].turnArrow.show();
        instance<uiManager>().closeChatPanels();
    }

    // These two flags are cleared even after a refused snapshot; the two below only when the panel
    // is up.
    record().appIsInBackground = false;
    record().isreconnect = false;
    if (ReconnectionView& overlay = screen().reconnectionPanel; overlay.shown()) {
        record().isDisconnectedDuetoPing = false;
        record().isSyncDataAfterSearchingScreen = false;
        overlay.hide();
        overlay.strip.show();
    }
    return isApplied;
}

void RoomSnapshot::placeSeat(Seat seat, const protocol::Ownership& ownership)
{
    uiManager& ui = instance<uiManager>();
    vendaro_player& player = ui._playerArr[seat];
    const bool isBankrupt = ownership.status == protocol::statusBankrupt;
    player.status = isBankrupt ? player_status::BANKRUPT : player_status::PLAYING;
    // A status that is neither playing nor bankrupt leaves the player PLAYING but takes the token
    // out of play.
    player.Token.status =
        ownership.status == protocol::statusPlaying ? TokenStatus::InPlay : TokenStatus::OutOfPlay;
    player.Token.currentPosition = ownership.tokenPosition;
    if (isBankrupt)
        ui.looserArray.push_back(seat);
}

} // namespace vendaro

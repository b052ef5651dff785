/*
 * Gives the game screen's controllers short ways to state that other controllers own: the board,
 * the ledger, the seat on turn and the names. The references returned are to the live objects, so
 * a change made through them is seen everywhere.
 */
#include "board/game_controller_base.h"

#include "board/city_properties.h"
#include "board/game_conroller.h"
#include "game_screen/ui_manager.h"

namespace vendaro {

QString dollars(int amount)
{
    // The sign follows the dollar, so -50 reads "$-50".
    return u'$' + QString::number(amount);
}

Board& GameControllerBase::board() const
{
    return instance<cityProperties>().vendaro_city_Array;
}

Ledger& GameControllerBase::ledger() const
{
    return instance<uiManager>().ledger;
}

Seat GameControllerBase::seatOnTurn() const
{
    return instance<GameConroller>().currentTurnIndex;
}

const QString& GameControllerBase::nameOf(Seat seat) const
{
    return instance<uiManager>().userNameArray[seat];
}

QString GameControllerBase::nameOf(Square square) const
{
    return QString::fromStdString(board()[square].name);
}

bool GameControllerBase::getIsCurrentPlayer(Seat seat) const
{
    const auto& members = record()._Onlineplayers;
    // The size is checked first, so a seat without a member entry is simply not this player's.
    return seat.index() < std::ssize(members) &&
           members[seat.index()].player_Id == record().currentPlayer.player_Id;
}

void GameControllerBase::afterInTurn(double seconds, Timer::Task task)
{
    const GameConroller& turns = instance<GameConroller>();
    // The serial is copied now and compared when the time is up.
    after(seconds, [&turns, turn = turns.turnSerial(), task = std::move(task)] {
        if (turns.turnSerial() == turn)
            task();
    });
}

} // namespace vendaro

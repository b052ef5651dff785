/*
 * Handles a declared bankruptcy from the button press to the next turn or the end of the game.
 * `bankruptBtnClicked` first takes the seat out of play, which sells its squares out and hides its
 * token, and only then chooses how to go on. That order matters, because `playOn` counts the seats
 * whose status is still `PLAYING`.
 */
#include "game_screen/bankruptcy.h"

#include "board/board_view.h"
#include "board/square_painter.h"
#include "board/token_layout.h"
#include "game_screen/done_step.h"
#include "game_screen/game_over.h"
#include "game_screen/game_view.h"
#include "game_screen/ui_manager.h"
#include "online/online_game_playe_script.h"
#include "rules/holdings.h"
#include "rules/transfers.h"
#include "transactions/action_bar.h"
#include "transactions/transaction_view.h"

#include <algorithm>

namespace vendaro {

Bankruptcy::Bankruptcy(Engine& engine) : GameControllerBase(engine)
{
    screen().bankruptButton.onClick([this] { bankruptBtnClicked(); });
}

void Bankruptcy::bankruptBtnClicked()
{
    const Seat seat = seatOnTurn();
    if (isOnline())
        OnlineGamePlayeScript(engine()).declaredBankrupt();
    panels().InufficeintFundPanel.hide();
    instance<ActionBar>().hideHints();
    screen().bankruptButton.hide();
    takeOutOfPlay(seat);

    // Computers do not play on without the person. A single one has simply won.
    const bool leavesComputersAlone =
        record().isVirtualPlayer && !isComputer(seat) && record().player_Count > minSeats;
    if (isOnline() || leavesComputersAlone)
        endForDeclarer();
    else
        playOn();
}

void Bankruptcy::takeOutOfPlay(Seat seat)
{
    uiManager& ui = instance<uiManager>();
    vendaro_player& player = ui._playerArr[seat];
    // Sets the status and tests the old one in a single step, so a second call for the same seat
    // does not list it twice among the losers.
    if (std::exchange(player.status, player_status::BANKRUPT) != player_status::BANKRUPT)
        ui.looserArray.push_back(seat);
    setCitySoldOutOnBankrupt(seat);
    boardView().seats[seat].bankruptMark.show();

    player.Token.status = TokenStatus::OutOfPlay;
    player.Token.currentPosition = squareCount - 1;
    boardView().tokens[seat].hide();
    instance<TokenLayout>().placeAll();
}

void Bankruptcy::setCitySoldOutOnBankrupt(Seat seat)
{
    // The sale comes before the painting, so that the squares are painted as they stand after it.
    rules::sellOut(board(), ledger(), seat);
    for (Square square : ledger().ownerPropertyArray[seat])
        instance<SquarePainter>().paint(square);
}

void Bankruptcy::endForDeclarer()
{
    constexpr double roomIsLeft = 1;
    instance<GameOver>().showBankruptPanel();
    // Online, the panel is up for a moment before the room is left; offline, the panel is the last
    // step.
    if (isOnline())
        after(roomIsLeft, [this] { instance<uiManager>().quitRoom(); });
}

void Bankruptcy::playOn()
{
    const auto inPlay = std::ranges::count(instance<uiManager>()._playerArr, player_status::PLAYING,
                                           &vendaro_player::status);
    // With two or more seats left, the turn passes through the Done step and gets its usual
    // clearing up. With one or none, the game is over.
    if (inPlay > 1)
        instance<DoneStep>().DoneButtonClicked();
    else
        instance<GameOver>().renderWinnerLayout(rules::richestSeat(ledger()));
}

} // namespace vendaro

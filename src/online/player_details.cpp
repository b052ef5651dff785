/*
 * Fills the details panel in two steps. A click on a seat's button opens it at once with the name
 * already known and a loading sign, and requests the rest through OnlineGamePlayeScript. The
 * answer fills the other fields after a short delay and takes the loading sign away.
 */
#include "online/player_details.h"

#include "board/board_view.h"
#include "home/picture_loader.h"
#include "home/player_text.h"
#include "online/company_view.h"
#include "online/online_game_playe_script.h"
#include "protocol/answers.h"

namespace vendaro {

PlayerDetails::PlayerDetails(Engine& engine, PlayerDetailsView& view)
    : GameControllerBase(engine), view_(view)
{
    // The seat is captured by value, so each button keeps its own seat after the loop has moved
    // on.
    for (Seat seat : seats())
        boardView().seats[seat].detailsButton.onClick(
            [this, seat] { onPlayerdetailsBtnClicked(seat); });
    view.closeButton.onClick([&view] { view.hide(); });
}

void PlayerDetails::onPlayerdetailsBtnClicked(Seat seat)
{
    view_.name.setText(nameOf(seat));
    view_.loading.show();
    view_.show();
    // The seat's index picks the entry, so `_Onlineplayers` has to stay in seat order.
    OnlineGamePlayeScript(engine()).getPlayerScoreInfo(
        record()._Onlineplayers.at(seat.index()).player_Id);
}

void PlayerDetails::OnGetPlayerScoreDetailsInfoResponse_OnlinePlayer(
    const protocol::PlayerScoreInfo& info)
{
    constexpr double fillDelay = 0.5;
    // The task holds its own copy of `info`, since the caller's object may be gone half a second
    // later.
    after(fillDelay, [this, info] { fill(info); });
}

void PlayerDetails::fill(const protocol::PlayerScoreInfo& info)
{
    loadSpriteImageFromUrl(*this, view_.picture, QString::fromStdString(info.profilePic));
    view_.flag.setSprite("Sprites/flag/" + QString::fromStdString(info.countryFlag));
    view_.name.setText(setUserName(engine(), QString::fromStdString(info.name)));
    view_.level.setText(QString::fromStdString(info.level));
    view_.balance.setText(dollars(info.score));
    view_.gamesPlayed.setText(QString::number(info.gamePlayed));
    view_.gamesWon.setText(QString::number(info.gameWin));
    view_.winRate.setText(QString::number(info.winRatio) + '%');
    view_.worldRank.setText(QString::number(info.worldRank));
    view_.loading.hide();
}

} // namespace vendaro

/*
 * Fills the player records, names, pictures and panels at the start of a game.
 * `InitializeGameSettings` and `setOnlinePlayerLayouts` both call `addSeat` once for each seat in
 * order, then create the ledger, and last call `showSeats`, whose money labels need it. The order
 * of the calls decides who sits where, since `addSeat` takes the next index itself.
 */
#include "game_screen/seat_setup.h"

#include "board/board_geometry.h"
#include "board/board_view.h"
#include "board/palette.h"
#include "game_screen/game_view.h"
#include "game_screen/ui_manager.h"
#include "home/picture_loader.h"
#include "home/player_text.h"

namespace vendaro {

using namespace ResourceManager;

void SeatSetup::InitializeGameSettings()
{
    // A count of zero becomes the smallest game, with virtual players, if there are any, in all
    // seats but one. This comes first because the ledger below is sized by the count.
    if (record().player_Count == 0) {
        record().player_Count = minSeats;
        settings().setInt(SELECTED_PLAYER_COUNT, minSeats);
        if (record().isVirtualPlayer)
            record().virtualPlayerCount = minSeats - 1;
    }
    for (Seat seat : seats())
        addSeat(offlineName(seat), offlinePicture(seat));
    ledger() = Ledger(record().player_Count, GAME_ENTRY_SCORE);
    showSeats();
}

void SeatSetup::setOnlinePlayerLayouts()
{
    for (Seat seat : seats()) {
        const Player_C& member = record()._Onlineplayers.at(seat.index());
        addSeat(setUserName(engine(), member.playerName), member.profilepic);
        boardView().seats[seat].chatButton.setShown(seat != record().CurrentIndexInroom);
        boardView().seats[seat].detailsButton.show();
    }
    screen().AuctionPanel.autionNoticeText.show();
    ledger() = Ledger(record().player_Count, record().gameEntryFeesBoardWise);
    showSeats();
}

Seat SeatSetup::addSeat(const QString& name, const QString& picture)
{
    uiManager& ui = instance<uiManager>();
    // The index is the number of records so far, so the three lists must grow together: after two
    // seats, the next one has index 2 in each.
    const Seat seat = Seat::fromIndex(ui._playerArr.size());
    ui._playerArr.append(
        {.Token = {.tag = seat.index(), .name = "Player" + std::to_string(seat.number())}});
    ui.userNameArray.append(name);
    ui.userImageArray.append(picture);

    SeatView& panel = boardView().seats[seat];
    panel.setCentre(geometry::playerLayout(seat));
    panel.setColour(palette::DiceColor(seat));
    panel.name.setText(name);
    panel.bankruptMark.setSprite("Sprites/bankrupt");
    panel.bankruptMark.setTint(palette::red);
    // Offline games pass names such as "usr6" here, so `picture` is not necessarily a URL.
    loadSpriteImageFromUrl(*this, panel.picture, picture);
    panel.show();
    boardView().tokens[seat].setSprite(palette::tokenSprite(seat));
    return seat;
}

void SeatSetup::showSeats()
{
    const auto& players = instance<uiManager>()._playerArr;
    for (Seat seat : players.seats()) {
        const bool isBankrupt = players[seat].status == player_status::BANKRUPT;
        boardView().seats[seat].score.setText(dollars(balance(seat)));
        boardView().seats[seat].bankruptMark.setShown(isBankrupt);
        boardView().tokens[seat].setShown(!isBankrupt);
    }
}

QString SeatSetup::offlineName(Seat seat) const
{
    if (seat == Seat())
        return setUserName(engine(), settings().getString(USERNAME));
    if (isComputer(seat))
        return "computer" + QString::number(seat.index());
    return text("default_player_name_lbl") + QString::number(seat.number());
}

QString SeatSetup::offlinePicture(Seat seat) const
{
    // Indexed by seat, so a person at index 1 gets "usr6". `at` throws for an index past the table
    // instead of reading beyond it.
    constexpr std::array<const char*, maxSeats> guests = {"", "usr6", "usr11", "usr16"};
    if (seat == Seat())
        return settings().getString(PLAYERIMAGE);
    if (isComputer(seat))
        return "computer" + QString::number(seat.index());
    return guests.at(seat.index());
}

} // namespace vendaro

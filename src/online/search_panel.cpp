/*
 * Fills the search panel and changes it as the search goes on. open() writes the terms, puts the
 * seats back to their searching look and shows the view last. An arriving player then replaces the
 * placeholder of one seat, and the start of the game opens the chest and shows the coins. What is
 * on display lives in the view alone, so open() is also what clears the previous search.
 */
#include "online/search_panel.h"

#include "home/picture_loader.h"
#include "home/player_text.h"
#include "home/share_manager.h"
#include "online/lobby_view.h"

namespace vendaro {

SearchPanel::SearchPanel(Engine& engine, SearchView& view) : Controller(engine), view_(view)
{
    view.invitation.shareBtn.onClick(
        [this] { instance<Sharemanager>().onPrivateRoomCodeShareBtnClicked(); });
    view.invitation.whatsappShareBtn.onClick(
        [this] { instance<Sharemanager>().onPrivateRoomCode_WhatsappShareBtnClicked(); });
}

void SearchPanel::open(bool isPrivate)
{
    const QString fee = QString::number(record().gameEntryFeesBoardWise);
    view_.boardText.setText(text("search_board_lbl") +
                            settings().getString(ResourceManager::SELECTED_COUNTRY_NAME));
    view_.entryText.setText(text("search_entry_lbl") + fee);
    // Runs over all the places, not just those in use, so that seats left from a larger game are
    // hidden again: a player_Count of 2 shows indexes 0 and 1.
    for (Seat seat : Seats(maxSeats)) {
        view_.seats[seat].setShown(seat.index() < record().player_Count);
        view_.seats[seat].fee.setText(fee);
    }
    view_.invitation.setShown(isPrivate);
    view_.invitation.roomCode.setText(record().privateRoomCode);
    // Sharing stays locked until showRoomCode() is called, even if the record already holds a code
    // to display.
    setShareable(false);
    setotherOnlinePlayerInfo();
    view_.show();
}

void SearchPanel::setotherOnlinePlayerInfo()
{
    showChest(Chest::Closed);
    for (SearchSeatView& seat : view_.seats.all()) {
        seat.avatar.setSprite("Sprites/usr3");
        seat.avatar.setAnimating(true);
        seat.name.setText(text("searching_lbl"));
    }
    HideCoinAnimationOnSearchingPlayer();
}

void SearchPanel::showRoomCode(const QString& code)
{
    view_.invitation.roomCode.setText(code);
    setShareable(true);
}

void SearchPanel::setShareable(bool isShareable)
{
    view_.invitation.shareBtn.setInteractable(isShareable);
    view_.invitation.whatsappShareBtn.setInteractable(isShareable);
}

void SearchPanel::OnNewPlayerjoinRoom_setPlayerInfoLayout(Seat seat, const Player_C& player)
{
    SearchSeatView& place = view_.seats[seat];
    place.avatar.setAnimating(false);
    loadSpriteImageFromUrl(*this, place.avatar, player.profilepic);
    place.name.setText(setUserName(engine(), player.playerName));
}

void SearchPanel::Deduct_AnimateCoins_onstartGame()
{
    view_.coineffector.show();
    showChest(Chest::Open);
    playSound(Sound::Coin);
    for (SearchSeatView& seat : view_.seats.all())
        seat.coins.show();
}

void SearchPanel::HideCoinAnimationOnSearchingPlayer()
{
    view_.coineffector.hide();
    for (SearchSeatView& seat : view_.seats.all())
        seat.coins.hide();
}

void SearchPanel::showChest(Chest chest)
{
    // The enum's value is part of the sprite's name: Closed gives chest_1, Open chest_2 and Full
    // chest_3.
    view_.coinbox.setSprite("Sprites/chest_" + QString::number(static_cast<int>(chest)));
}

} // namespace vendaro

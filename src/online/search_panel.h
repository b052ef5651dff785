#pragma once

#include "platform/controller.h"

namespace vendaro {

struct SearchView;

/// What the search panel shows: the terms of the game, who has taken a seat, and the coins.
class SearchPanel : public Controller {
public:
    SearchPanel(Engine& engine, SearchView& view);

    /// Shows the chosen board's fee and the chosen number of seats, all of them empty. A private
    /// room shows its code, if that is known already.
    void open(bool isPrivate);

    /// Shows the code, and lets it be shared.
    void showRoomCode(const QString& code);

    void OnNewPlayerjoinRoom_setPlayerInfoLayout(Seat seat, const Player_C& player);

    /// Opens the chest and sends every seat's coins to it.
    void Deduct_AnimateCoins_onstartGame();
    void HideCoinAnimationOnSearchingPlayer();

    enum class Chest { Closed = 1, Open, Full };
    void showChest(Chest chest);

private:
    void setotherOnlinePlayerInfo();
    void setShareable(bool isShareable);

    SearchView& view_;
};

} // namespace vendaro

#pragma once

#include "board/game_controller_base.h"

namespace vendaro {

namespace protocol {
struct PlayerScoreInfo;
}

struct PlayerDetailsView;

/// The panel with what the game server knows of a player at the table.
class PlayerDetails : public GameControllerBase {
public:
    PlayerDetails(Engine& engine, PlayerDetailsView& view);

    void OnGetPlayerScoreDetailsInfoResponse_OnlinePlayer(const protocol::PlayerScoreInfo& info);

private:
    void onPlayerdetailsBtnClicked(Seat seat);
    void fill(const protocol::PlayerScoreInfo& info);

    PlayerDetailsView& view_;
    Slot<PlayerDetails> slot_{engine(), *this};
};

} // namespace vendaro

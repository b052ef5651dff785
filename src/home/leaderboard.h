#pragma once

#include "home/home_controller_base.h"

namespace vendaro {

namespace protocol {
struct Leaderboard;
struct RankingRow;
} // namespace protocol

struct LeaderboardView;
struct RankView;

/// The richest players, as the game server ranks them, and this player's own place.
class Leaderboard : public HomeControllerBase {
public:
    Leaderboard(Engine& engine, LeaderboardView& view);

private:
    void OnWinnerBtnClicked();
    void getLeaderBoardApi();
    void show(const protocol::Leaderboard& ranking);
    void fill(RankView& place, const protocol::RankingRow& row, const QString& rank);
    void showFailure();

    LeaderboardView& view_;
    int visit_ = 0; ///< counts the openings, so that a late answer to an earlier one is dropped
};

} // namespace vendaro

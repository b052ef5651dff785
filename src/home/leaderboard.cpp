/*
 * Fills the ranking panel each time the menu button is pressed. A press that passes the network
 * check first clears what an earlier visit left, shows the waiting mark and then sends the
 * request. The answer goes row by row through fill(), while a failure becomes a message that
 * closes the panel by itself. The visit number ties the answer, the failure and the closing timer
 * to the opening they belong to.
 */
#include "home/leaderboard.h"

#include "home/advertising.h"
#include "home/daily_bonus_widget.h"
#include "home/home_exit_dialog.h"
#include "home/home_view.h"
#include "home/initial_scene_ui_manager.h"
#include "home/leaderboard_view.h"
#include "home/picture_loader.h"
#include "home/player_text.h"
#include "home/server_api.h"

namespace vendaro {

Leaderboard::Leaderboard(Engine& engine, LeaderboardView& view)
    : HomeControllerBase(engine), view_(view)
{
    home().menu.leaderboardButton.onClick([this] { OnWinnerBtnClicked(); });
    view.closeButton.onClick([this] { closePanel(view_); });
    instance<HomeExitDialog>().closesOnOpening(view);
}

void Leaderboard::OnWinnerBtnClicked()
{
    if (!instance<InitialScene_UiManagerScript>().requireNetwork())
        return;
    instance<Advertising>().showButtonInterstitial(AdSlot::LeaderboardBtn);

    // show() only fills places and hides none, so without this reset a ranking of two rows would
    // leave the third and fourth place of an earlier visit standing.
    for (RankView& place : view_.topPlaces.all())
        place.hide();
    view_.rows.clear();
    view_.OwnScoreinLeaderboard.hide();
    view_.failure.hide();
    view_.waitingMark.show();
    dailyBonus().disableAndHide();
    view_.show();
    getLeaderBoardApi();
}

void Leaderboard::getLeaderBoardApi()
{
    const int visit = ++visit_;
    ServerApi& api = instance<ServerApi>();
    api.request(
        protocol::GetLeaderboard{api.identification()}, protocol::decodeLeaderboard,
        [this, visit](const protocol::Leaderboard& ranking) {
            if (visit == visit_)
                show(ranking);
        },
        [this, visit] {
            if (visit == visit_)
                showFailure();
        });
}

void Leaderboard::show(const protocol::Leaderboard& ranking)
{
    view_.waitingMark.hide();
    int place = 0;
    for (const protocol::RankingRow& row : ranking.rows) {
        // With four top places, the row at index 3 takes the last of them and the row at index 4
        // is appended to the list, where it gets rank 5.
        RankView& view =
            place < view_.topPlaces.size() ? view_.topPlaces[place] : view_.rows.append();
        fill(view, row, QString::number(++place));
    }
    if (const auto& own = ranking.own)
        fill(view_.OwnScoreinLeaderboard, *own, QString::fromStdString(own->rank));
}

void Leaderboard::fill(RankView& place, const protocol::RankingRow& row, const QString& rank)
{
    place.rank.setText(rank);
    place.name.setText(setUserName(engine(), QString::fromStdString(row.name)));
    place.score.setText(QString::fromStdString(row.score));
    place.flag.setSprite("Sprites/flag/" + QString::fromStdString(row.countryFlag));
    loadSpriteImageFromUrl(*this, place.picture, QString::fromStdString(row.profilePic));
    place.show();
}

void Leaderboard::showFailure()
{
    constexpr double messageTime = 3;
    view_.waitingMark.hide();
    view_.failure.setText(text("network_needed_msg"));
    view_.failure.show();
    // The panel may be closed and reopened within these three seconds; the visit number then
    // differs and the new visit stays open.
    after(messageTime, [this, visit = visit_] {
        if (visit == visit_ && view_.shown())
            closePanel(view_);
    });
}

} // namespace vendaro

/*
 * Builds the player records that go to devices and chooses the id in them by viewer, the secret id
 * for the viewer's own seat and the public id for the others, a choice that seatOf() reverses for
 * ids coming back.
 */
#include "server/rooms/roster.h"

namespace vendaro::server {

protocol::PlayerDetail publicDetail(const Player& player)
{
    return {.score = player.coins,
            .gamePlayed = player.gamesPlayed,
            .gameWin = player.gamesWon,
            .countryFlag = player.appearance.countryFlag,
            ._id = player.publicId,
            .name = player.appearance.name,
            .platform = player.platform,
            .profilePic = player.appearance.profilePic};
}

protocol::PlayerDetail ownDetail(const Player& player)
{
    protocol::PlayerDetail detail = publicDetail(player);
    // The secret id takes the place of the public one, so this record must go to no device but the
    // player's own.
    detail._id = player.secretId;
    detail.deviceId = player.deviceId;
    detail.facebookId = player.facebookId;
    return detail;
}

const std::string& RosterView::id(Seat seat) const
{
    const Player& player = roster_[seat].player;
    return seat == viewer_ ? player.secretId : player.publicId;
}

protocol::PlayerDetail RosterView::detail(Seat seat) const
{
    const Player& player = roster_[seat].player;
    return seat == viewer_ ? ownDetail(player) : publicDetail(player);
}

std::vector<protocol::PlayerDetail> RosterView::details() const
{
    std::vector<protocol::PlayerDetail> details;
    // Members who have left are included, so an entry's index equals that of its seat.
    for (const Seat seat : roster_.seats())
        details.push_back(detail(seat));
    return details;
}

std::optional<Seat> RosterView::seatOf(std::string_view playerId) const
{
    // Viewers find themselves by their secret id; their own public id is not compared.
    for (const Seat seat : roster_.seats())
        if (id(seat) == playerId)
            return seat;
    return std::nullopt;
}

} // namespace vendaro::server

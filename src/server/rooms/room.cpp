/*
 * Runs one room from the search for players, through its game, to its removal. admit() fills the
 * seats in order and creates the game with the last one; from then on, absence no longer starts a
 * timer that gives up the seat. Members are marked as left rather than removed, so seat numbers
 * stay fixed. When the game reports a winner, onWon() arms the closing timer, whose callback hands
 * the room back to its host.
 */
#include "server/rooms/room.h"

#include "server/link.h"
#include "server/refusal.h"

#include <openssl/crypto.h>

#include <utility>

namespace vendaro::server {
namespace {

// How long a search keeps the seat of a device that is away. The host of a private room leaves the
// game for a while to send the code to friends.
constexpr Duration matchKeepsSeat = 20s;
constexpr Duration privateRoomKeepsSeat = 2min;

/// Requests that crossed the end of the game still find their room.
constexpr Duration lingerAfterGame = 10s;

// CRYPTO_memcmp needs equal lengths, so these are compared first; its running time does not depend
// on where the bytes differ.
bool sameSecret(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace

Room::Room(Scheduler& scheduler, Host& host, Terms terms)
    : scheduler_(scheduler), host_(host), terms_(std::move(terms)), outbox_(scheduler, roster_),
      closing_(scheduler, [this] { host_.onFinished(*this); })
{
}

bool Room::isActive(Seat seat) const
{
    // Once the game is over no seat is active, so seatWithSecret() finds none.
    return !roster_[seat].hasLeft &&
           (!game_ || (!game_->isOver() && game_->state().isPlaying(seat)));
}

std::optional<Seat> Room::seatOf(PlayerKey player) const
{
    for (const Seat seat : roster_.seats())
        if (roster_[seat].player.key == player)
            return seat;
    return std::nullopt;
}

std::optional<Seat> Room::seatWithSecret(std::string_view secretId) const
{
    for (const Seat seat : roster_.seats())
        if (isActive(seat) && sameSecret(roster_[seat].player.secretId, secretId))
            return seat;
    return std::nullopt;
}

std::vector<PlayerKey> Room::remaining() const
{
    std::vector<PlayerKey> players;
    for (const Member& member : roster_)
        if (!member.hasLeft)
            players.push_back(member.player.key);
    return players;
}

bool Room::isCompletedBy(PlayerKey player) const
{
    // The roster's size includes members who have left. One of them coming back takes no new seat,
    // so the answer for them is false.
    return !seatOf(player) && roster_.size() + 1 == terms_.seatCount;
}

Seat Room::admit(Player player, Link& link)
{
    if (const auto former = seatOf(player.key)) {
        roster_[*former].player = std::move(player);
        roster_[*former].hasLeft = false;
        bind(*former, link);
        return *former;
    }

    const Seat seat = Seat::fromIndex(roster_.size());
    roster_.append({std::move(player), &link});
    outbox_.post(Audience::allBut(seat), [seat](const RosterView& view) {
        return protocol::NewPlayerJoin{view.detail(seat)};
    });
    if (roster_.size() == terms_.seatCount) {
        // Drops the timers of the search, so that none of them gives up a seat during the game.
        absences_ = {};
        game_ = std::make_unique<Game>(scheduler_, terms_, roster_, outbox_,
                                       [this](Seat winner) { onWon(winner); });
    }
    return seat;
}

void Room::bind(Seat seat, Link& link)
{
    // The seat points at the new link before the old one is closed. Binding the same link again
    // closes nothing.
    Link* const former = std::exchange(roster_[seat].link, &link);
    if (former && former != &link)
        former->close();
    absences_[seat.index()].reset();
}

void Room::unbind(Seat seat)
{
    roster_[seat].link = nullptr;
    roster_[seat].isAway = true;
    if (game_)
        return;
    auto& absence = absences_[seat.index()];
    absence = std::make_unique<Timer>(scheduler_, [this, seat] { host_.onAbandoned(*this, seat); });
    absence->setIn(terms_.privateCode ? privateRoomKeepsSeat : matchKeepsSeat);
}

void Room::leave(Seat seat)
{
    roster_[seat].link = nullptr;
    roster_[seat].hasLeft = true;
    absences_[seat.index()].reset();
    if (game_)
        game_->quit(seat);
}

void Room::relay(Seat sender, const protocol::SendMessage& request)
{
    const Seat receiver = Seat::fromIndex(request.receiverIndex);
    require(roster_.has(receiver) && receiver != sender, nobodyToSendTo);
    require(!request.message.empty(), emptyMessage);
    Link* const link = roster_[receiver].link;
    require(link != nullptr, playerNotConnected);
    // Goes straight to the link and not through the outbox, so chat does not wait for animations.
    link->send(packetOf(protocol::NewMessage{request.message, sender.index(), true}));
}

protocol::RoomObject Room::describe(Seat viewer) const
{
    return {terms_.privateCode, true, terms_.roomId, terms_.seatCount,
            RosterView(roster_, viewer).details()};
}

protocol::ReconnectionDataObject Room::catchUp(Seat viewer)
{
    // The game must exist by now. Its snapshot already includes the effects of queued events,
    // which the viewer would otherwise replay on top of it.
    outbox_.forget(viewer);
    return game_->snapshot(RosterView(roster_, viewer));
}

void Room::onWon(Seat winner)
{
    // If everything is settled at 40 s, the room closes at 50 s.
    closing_.setAt(outbox_.settledAt() + lingerAfterGame);
    host_.onWon(*this, winner);
}

} // namespace vendaro::server

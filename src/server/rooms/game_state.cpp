/*
 * Works out which seats are still playing and turns a GameState into the snapshot sent to devices.
 * The helpers translate squares and seats into their protocol form, and snapshotOf gathers them
 * without changing the state. Game::snapshot then adds the room's id and code.
 */
#include "server/rooms/game_state.h"

#include "protocol/limits.h"
#include "server/rooms/roster.h"

#include <algorithm>

namespace vendaro::server {
namespace {

// The protocol states these limits separately, so changing one side alone stops the build here.
static_assert(protocol::limits::squares == squareCount && protocol::limits::seats == maxSeats);

/// The wire carries plain counts, where the ledger marks a complete pair with -1.
protocol::CityColorCounts countColors(const Board& board, const std::vector<Square>& squares)
{
    ColorCounts count;
    for (const Square square : squares)
        ++count[board[square].cityColor];
    using enum CityColor;
    // Filled by position, so this order has to match the fields of CityColorCounts.
    return {count[CITY_COLOR_ORANGE], count[CITY_COLOR_GRAY],  count[CITY_COLOR_GREEN],
            count[CITY_COLOR_YELLOW], count[CITY_COLOR_BLUE],  count[CITY_COLOR_BROWN],
            count[CITY_COLOR_PINK],   count[CITY_COLOR_PURPLE]};
}

// The enum values go out as plain numbers, so renumbering them changes what devices receive. A
// square without an owner is sent with -1.
protocol::City cityOf(const vendaro_city& city)
{
    return {city.name, static_cast<int>(city.availability_status),
            static_cast<int>(city.build_status), city.property_count,
            city.owner ? city.owner->index() : -1};
}

protocol::Ownership ownershipOf(const GameState& state, const RosterView& view, Seat seat)
{
    // The owned squares and the color counts come from this one list, so they agree within a
    // snapshot.
    const std::vector<Square>& owned = state.ledger.ownerPropertyArray[seat];
    return {.playerId = view.id(seat),
            .status = std::string(state.isPlaying(seat) ? protocol::statusPlaying
                                                        : protocol::statusBankrupt),
            .ownedCities = owned,
            .cityColorCounts = countColors(state.board, owned),
            .readyToBuildCities = state.ledger.cityReadyToBuild[seat],
            .score = state.money(seat),
            .tokenPosition = state.standings[seat].position,
            .emptyTurnCount = state.standings[seat].emptyTurns};
}

} // namespace

int GameState::playingCount() const
{
    return static_cast<int>(std::count_if(standings.begin(), standings.end(), [](const auto& s) {
        return s.status == player_status::PLAYING;
    }));
}

Seat GameState::nextPlaying(Seat seat) const
{
    // Starts with the seat after the given one: if seat 1 of 0 to 3 is out, seat 0 leads to 2. A
    // lone playing seat gets itself back; with nobody playing the loop would not end, so callers
    // need at least one.
    do
        seat = seat.next(standings.size());
    while (!isPlaying(seat));
    return seat;
}

protocol::ReconnectionDataObject snapshotOf(const GameState& state, const RosterView& view)
{
    protocol::ReconnectionDataObject snapshot{.isActive = true,
                                              .currentTurnIndex = state.holder.index(),
                                              .isTurnStart = state.hasRolled,
                                              .playerDetails = view.details(),
                                              .maxPlayer = state.standings.size()};
    for (const vendaro_city& city : state.board)
        snapshot.cities.push_back(cityOf(city));
    // Seats that are out stay in the list as bankrupt, so entries keep the order of the seats.
    for (const Seat seat : state.standings.seats())
        snapshot.ownership.push_back(ownershipOf(state, view, seat));
    return snapshot;
}

} // namespace vendaro::server

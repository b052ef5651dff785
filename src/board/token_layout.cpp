/*
 * Arranges tokens that share a square in a row, shrinking them as their number grows. An arrival
 * first changes the seat's record, then lays out the new square with the newcomer in front, and
 * then closes the gap on the old one. Both layouts find their tokens by searching the records, so
 * a record must be up to date before its square is laid out.
 */
#include "board/token_layout.h"

#include "board/board_geometry.h"
#include "board/board_view.h"
#include "board/token_walk.h"
#include "game_screen/ui_manager.h"

#include <algorithm>

namespace vendaro {
namespace {

/// How a number of tokens share a square. Offsets are world units along the x axis.
struct Spread {
    double scale;
    double shift;
    std::array<double, maxSeats> afterArrival;   ///< the newcomer, then the others in seat order
    std::array<double, maxSeats> afterDeparture; ///< in seat order
};

// Row n - 1 serves n tokens. The last row has no departure offsets, because at most three of four
// tokens remain on a square that one has left.
constexpr std::array<Spread, maxSeats> spreads = {{
    {loneTokenScale, 0, {0}, {0}},
    {0.8323042, -0.015, {0.19, -0.153}, {-0.15, 0.19}},
    {0.65, -0.02, {0.023, -0.21, 0.245}, {-0.21, 0.245, 0.023}},
    {0.5, -0.017, {-0.245, 0.275, 0.103, -0.069}, {}},
}};

const Spread& spreadOf(std::span<const Seat> tokens)
{
    // There must be at least one token: with none, the subtraction wraps round and at() throws.
    return spreads.at(tokens.size() - 1);
}

} // namespace

void TokenLayout::getcountofPlayerOnSamePosition(Seat seat, Square playerPos)
{
    struct_token& token = instance<uiManager>()._playerArr[seat].Token;
    if (token.status == TokenStatus::OutOfPlay)
        return;
    const Square oldposition = std::exchange(token.currentPosition, playerPos);
    setPlayerTokenAtSamePosition(seat);
    // A token that ends where it began must not trigger this, or the departure offsets would
    // overwrite the arrival layout just made.
    if (oldposition != playerPos)
        setPlayerTokenAtOLDPosition(oldposition);
}

void TokenLayout::placeAll()
{
    // Each seat in turn counts as the newcomer, so on a shared square the highest seat in play
    // ends up in the newcomer's place.
    for (Seat seat : instance<uiManager>()._playerArr.seats())
        setPlayerTokenAtSamePosition(seat);
}

void TokenLayout::setPlayerTokenAtSamePosition(Seat reference)
{
    const Square square = instance<uiManager>()._playerArr[reference].Token.currentPosition;
    std::vector<Seat> tokens = tokensOn(square);
    const auto newcomer = std::ranges::find(tokens, reference);
    if (newcomer == tokens.end()) { // out of play: it stands alone and disturbs nobody
        tokens = {reference};
    } else {
        // Brings the newcomer to the front and keeps the others in seat order: if seat index 2
        // joins 0 and 1, the order becomes 2, 0, 1.
        std::rotate(tokens.begin(), newcomer, newcomer + 1);
    }
    spread(square, tokens, spreadOf(tokens).afterArrival);
}

void TokenLayout::setPlayerTokenAtOLDPosition(Square oldposition)
{
    if (const std::vector<Seat> tokens = tokensOn(oldposition); !tokens.empty())
        spread(oldposition, tokens, spreadOf(tokens).afterDeparture);
}

std::vector<Seat> TokenLayout::tokensOn(Square square) const
{
    const auto& players = instance<uiManager>()._playerArr;
    std::vector<Seat> tokens;
    for (Seat seat : players.seats())
        if (players[seat].Token.status == TokenStatus::InPlay &&
            players[seat].Token.currentPosition == square)
            tokens.push_back(seat);
    return tokens;
}

void TokenLayout::spread(Square square, std::span<const Seat> tokens,
                         std::span<const double> offsets)
{
    const Spread& layout = spreadOf(tokens);
    for (std::size_t place = 0; place < tokens.size(); ++place) {
        // A walking token is still counted and keeps its offset, but its view is left to the walk.
        if (instance<TokenWalk>().isWalking(tokens[place]))
            continue;
        TokenView& token = boardView().tokens[tokens[place]];
        token.setScale(layout.scale);
        // With two tokens after an arrival, the newcomer stands at 0.19 - 0.015 = 0.175 and the
        // other at -0.153 - 0.015 = -0.168.
        token.setPosition(geometry::wayPoint(square) +
                          geometry::units(offsets[place] + layout.shift, 0));
    }
}

} // namespace vendaro

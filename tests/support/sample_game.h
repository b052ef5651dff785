#pragma once

#include "common/board_tables.h"
#include "rules/transfers.h"
#include "saved_games/store/game_record.h"

namespace vendaro::test {

/// A game with a little of everything: seat 1 has built on a pair, seat 2 is on turn and in debt
/// with a mortgaged city and a utility, and seat 3 is bankrupt.
inline GameRecord sampleGame(int boardIndex = 0)
{
    const auto [first, second, third] =
        std::array{Seat::fromNumber(1), Seat::fromNumber(2), Seat::fromNumber(3)};
    GameRecord game{.board = boardTable(boardIndex), .ledger = Ledger(3, 4200), .onTurn = second};
    for (const char* name : {"Asha", "O'Neil; --", "ゆき 😀"}) {
        const int index = game.names.size();
        game.names.append(name);
        game.players.append({.Token = {.tag = index,
                                       .name = "Player" + std::to_string(index + 1),
                                       .currentPosition = 7}});
    }

    for (const auto& [square, owner] :
         {std::pair{1, first}, {2, first}, {4, second}, {5, second}, {8, third}})
        rules::acquire(game.board, game.ledger, owner, square);
    rules::build(game.board, game.ledger, 1, property_status::TWO_HOUSE, 0);
    rules::build(game.board, game.ledger, 2, property_status::HOTEL, 0);
    rules::mortgage(game.board, game.ledger, 4);
    game.ledger.scoreArr[second] = -350;

    game.ledger.scoreArr[third] = -20;
    game.players[third].status = player_status::BANKRUPT;
    game.players[third].Token.status = TokenStatus::OutOfPlay;
    rules::sellOut(game.board, game.ledger, third);
    return game;
}

} // namespace vendaro::test

/*
 * Checks the conversion between a GameRecord and its rows of text, without opening a database. One
 * test rebuilds a ledger from rows and looks at the order of its lists. The other starts from rows
 * that convert back correctly, applies one damage at a time to a fresh copy, and expects fromRows
 * to throw StoreError.
 */
#include "saved_games/store/game_rows.h"

#include "store_fixture.h"

namespace vendaro::test {
namespace {

TEST(GameRows, ListSquaresInBoardOrderAndPairsInBuildingOrder)
{
    GameRecord game = sampleGame();
    for (Square square : {24, 22, 14, 11, 16, 15}) // purple, blue, brown
        rules::acquire(game.board, game.ledger, Seat(), square);

    const Ledger ledger = fromRows(toRows(game, local), local).ledger;
    EXPECT_EQ(ledger.ownerPropertyArray[Seat()], (std::vector{1, 2, 11, 14, 15, 16, 22, 24}));
    // The pairs stay together but do not follow the board: 15 and 16 stand before 11 and 14.
    EXPECT_EQ(ledger.cityReadyToBuild[Seat()], (std::vector{1, 2, 15, 16, 11, 14, 22, 24}));
}

TEST(GameRows, AreRefusedUnlessTheyMakeAGameThatCanBePlayedOn)
{
    // Every player row repeats the turn, so all must change together; a single changed row would
    // be refused for disagreeing, as in the case of two turns.
    const auto turn = [](GameRows& rows, const char* seat) {
        for (VendaroPlayer& player : rows.players)
            player.CurrentPlayer_TurnIndex = seat;
    };
    // 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits, while 2147483600 still fits but
    // is only 47 below the limit. The bankrupt on turn needs the second seat's debt cleared first,
    // or the rows would already be refused for a debt out of turn.
    const std::vector<std::pair<const char*, std::function<void(GameRows&)>>> damages = {
        {"no rows", [](auto& r) { r = {}; }},
        {"a square missing", [](auto& r) { r.cities.pop_back(); }},
        {"an owner missing", [](auto& r) { r.players.pop_back(); }},
        {"five seats", [](auto& r) { r.players.resize(5, VendaroPlayer(r.players[0])); }},
        {"seats swapped",
         [](auto& r) { std::swap(r.players[0].TOKEN_TAG, r.players[1].TOKEN_TAG); }},
        {"no number", [](auto& r) { r.players[0].Player_Score = "12x"; }},
        {"an empty number", [](auto& r) { r.cities[1].CITY_RENT = ""; }},
        {"beyond 32 bits", [](auto& r) { r.players[0].Player_Score = "4294967297"; }},
        {"about to overflow", [](auto& r) { r.players[0].Player_Score = "2147483600"; }},
        {"a negative price", [](auto& r) { r.cities[9].CITY_PRICE = "-5"; }},
        {"an endless name", [](auto& r) { r.cities[9].CITY_NAME.resize(100'000, 'x'); }},
        {"off the board", [](auto& r) { r.players[0].token_CurrentPosition = "26"; }},
        {"no such status", [](auto& r) { r.cities[1].CITY_AVAILABILITY_STATUS = "4"; }},
        {"no such owner", [](auto& r) { r.cities[5].CITY_OWNER = "0"; }},
        {"a third orange city", [](auto& r) { r.cities[9].CITY_CITYCOLOR = "1"; }},
        {"a wrong count", [](auto& r) { r.players[1].Count_AtGreen = "-1"; }},
        {"no such turn", [&](auto& r) { turn(r, "4"); }},
        {"two turns", [](auto& r) { r.players[0].CurrentPlayer_TurnIndex = "1"; }},
        {"a bankrupt on turn", [&](auto& r) { r.players[1].Player_Score = "0", turn(r, "3"); }},
        {"a debt out of turn", [](auto& r) { r.players[0].Player_Score = "-1"; }},
        {"a bankrupt who could bid", [](auto& r) { r.players[2].Player_Score = "50"; }},
        {"a bankrupt who earns", [](auto& r) { r.cities[8].CITY_AVAILABILITY_STATUS = "1"; }},
        {"one seat left",
         [](auto& r) {
             r.players[0].Player_status = "1", r.players[0].Player_Score = "-1";
             r.cities[1].CITY_AVAILABILITY_STATUS = r.cities[2].CITY_AVAILABILITY_STATUS = "3";
         }},
    };

    const GameRows whole = toRows(sampleGame(), local);
    // Without this, the refusals below could come from the sample itself instead of the damage.
    ASSERT_EQ(fromRows(whole, local), sampleGame());
    for (const auto& [name, damage] : damages) {
        GameRows rows = whole;
        damage(rows);
        EXPECT_THROW(fromRows(rows, local), StoreError) << name;
    }
}

} // namespace
} // namespace vendaro::test

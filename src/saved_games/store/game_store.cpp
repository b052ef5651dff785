#include "saved_games/store/game_store.h"

#include "saved_games/store/data_service.h"
#include "saved_games/store/game_rows.h"

namespace vendaro {
namespace {

void InsertPlayerData_CityData_InTable(const GameRows& rows, DataService& ds)
{
    for (const VendaroPlayer& player : rows.players)
        ds.InsertData_VendaroPlayer(player);
    for (const VendaroCity& city : rows.cities)
        ds.InsertData_VendaroCity(city);
}

void UpdatePlayerData_CityData_InTable(const GameRows& rows, gamemode mode, DataService& ds)
{
    ds.deleteExistingPlayerRecord(modeText(mode));
    ds.deleteExistingCityRecord(modeText(mode));
    InsertPlayerData_CityData_InTable(rows, ds);
}

} // namespace

void writeGame(DataService& ds, gamemode mode, const GameRecord& game, OtherRows otherRows)
{
    const GameRows rows = toRows(game, mode);
    fromRows(rows, mode); // a save that would be refused must not replace one that would not

    ds.inTransaction([&] {
        if (otherRows == OtherRows::Drop)
            ds.DropDB();
        ds.CreateDB();
        UpdatePlayerData_CityData_InTable(rows, mode, ds);
    });
}

GameRecord readGame(DataService& ds, gamemode mode, std::string* digest)
{
    // Both tables as one save left them, though another connection writes in between.
    ds.inReadTransaction([&] {
        ds.ToConsoleVendaroPlayer(ds.GetVendaroPlayer(modeText(mode)));
        ds.ToConsoleVendaroCity(ds.GetVendarocity(modeText(mode)));
    });
    const GameRows rows{ds.playerInfo, ds.cityInfo};
    if (digest)
        *digest = digestOf(rows);
    return fromRows(rows, mode);
}

} // namespace vendaro

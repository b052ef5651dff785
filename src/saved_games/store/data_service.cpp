/*
 * Maps the two record types to SQLite tables and back, building the statements from the column
 * lists in Table<Record>, so that one set of templates serves both. Plain records go in through
 * the Insert methods, which encrypt each column. The Get methods give rows that are still
 * encrypted, and the ToConsole methods decrypt such rows into playerInfo and cityInfo. Selecting
 * and deleting compare the encrypted mode with the stored text, so equal plain texts must encrypt
 * to equal texts. On a new file CreateDB has to run before rows are added or read.
 */
#include "saved_games/store/data_service.h"

#include <algorithm>
#include <cstdlib>

namespace vendaro {
namespace {

// Statements are made of the names in records.h alone; every value is a bound parameter.

template <class Record>
const std::string table = Table<Record>::name;

/// The names of the columns after the key, each followed by `suffix`, between commas.
template <class Record>
std::string columnList(const char* suffix = "")
{
    // The list is empty only before the first name, so no comma leads: columns A and B with the
    // suffix " varchar" give "A varchar, B varchar".
    std::string list;
    for (const auto& column : Table<Record>::columns)
        list.append(list.empty() ? "" : ", ").append(column.name).append(suffix);
    return list;
}

// A table that exists is left alone by the first statement, so its columns are then compared with
// the record's and the missing ones added. Older rows hold null there, which Database::run gives
// as an empty text.
template <class Record>
void createTable(Database& database)
{
    database.run("create table if not exists " + table<Record> + " (" + Table<Record>::key.name +
                 " integer primary key autoincrement not null, " + columnList<Record>(" varchar") +
                 ")");

    // The query gives one value per row, so each column name is looked for as a Row of one text.
    const auto present = database.run("select name from pragma_table_info(?)", {{table<Record>}});
    for (const auto& column : Table<Record>::columns)
        if (std::ranges::find(present, Database::Row{column.name}) == present.end())
            database.run("alter table " + table<Record> + " add column " + column.name +
                         " varchar");
}

template <class Record>
Record insert(Database& database, const SimpleAESEncryption& cipher, Record record)
{
    Database::Row values;
    std::string marks;
    // Marks and values grow in one pass, in the order in which columnList names the columns. That
    // order alone ties each value to its column.
    for (const auto& column : Table<Record>::columns) {
        record.*column.field = cipher.Encrypt(record.*column.field).EncryptedText;
        values.push_back(record.*column.field);
        marks += marks.empty() ? "?" : ", ?";
    }
    database.run("insert into " + table<Record> + " (" + columnList<Record>() + ") values (" +
                     marks + ")",
                 values);
    // The key is read before another insert on this connection can replace it.
    record.*Table<Record>::key.field = database.lastKey();
    return record;
}

template <class Record>
std::vector<Record> select(Database& database, const std::string& storedMode)
{
    const auto& key = Table<Record>::key;
    // The key comes last, so that `value` stands on it once the loop below has taken the columns.
    // Ordering by it matters to fromRows, which tells seats and squares apart by their position.
    const std::string query = "select " + columnList<Record>() + ", " + key.name + " from " +
                              table<Record> + " where GAMEMODE = ? order by " + key.name;

    std::vector<Record> records;
    for (Database::Row& row : database.run(query, {{storedMode}})) {
        Record& record = records.emplace_back();
        auto value = row.begin();
        for (const auto& column : Table<Record>::columns)
            record.*column.field = std::move(*value++);
        record.*key.field = std::strtoll(value->c_str(), nullptr, 10);
    }
    return records;
}

template <class Record>
void erase(Database& database, const std::string& storedMode)
{
    database.run("delete from " + table<Record> + " where GAMEMODE = ?", {{storedMode}});
}

template <class Record>
std::vector<Record> decryptResult(const SimpleAESEncryption& cipher,
                                  const std::vector<Record>& rows)
{
    std::vector<Record> copies;
    for (const Record& row : rows) {
        Record& copy = copies.emplace_back();
        for (const auto& column : Table<Record>::columns)
            copy.*column.field = cipher.Decrypt(row.*column.field);
    }
    return copies;
}

} // namespace

// The file is opened here, so a failure to open it is thrown from this constructor.
DataService::DataService(const std::string& path, SimpleAESEncryption cipher,
                         std::chrono::milliseconds lockWait)
    : cipher_(std::move(cipher)), _connection(path, lockWait)
{
}

void DataService::CreateDB()
{
    createTable<VendaroCity>(_connection);
    createTable<VendaroPlayer>(_connection);
}

void DataService::DropDB()
{
    _connection.run("drop table if exists " + table<VendaroCity>);
    _connection.run("drop table if exists " + table<VendaroPlayer>);
}

std::string DataService::EncryptUserData(std::string_view data) const
{
    return cipher_.Encrypt(data).EncryptedText;
}

VendaroPlayer DataService::InsertData_VendaroPlayer(const VendaroPlayer& plain)
{
    return insert(_connection, cipher_, plain);
}

VendaroCity DataService::InsertData_VendaroCity(const VendaroCity& plain)
{
    return insert(_connection, cipher_, plain);
}

std::vector<VendaroPlayer> DataService::GetVendaroPlayer(std::string_view Gamemode)
{
    return select<VendaroPlayer>(_connection, EncryptUserData(Gamemode));
}

std::vector<VendaroCity> DataService::GetVendarocity(std::string_view Gamemode)
{
    return select<VendaroCity>(_connection, EncryptUserData(Gamemode));
}

void DataService::ToConsoleVendaroPlayer(const std::vector<VendaroPlayer>& Player)
{
    // The list is assigned only after every row has been decrypted, so a throw leaves the earlier
    // one in place.
    playerInfo = decryptResult(cipher_, Player);
}

void DataService::ToConsoleVendaroCity(const std::vector<VendaroCity>& City)
{
    cityInfo = decryptResult(cipher_, City);
}

// Inserting only adds rows, so a save that replaces a game deletes the rows of its mode first.
// Otherwise a later read would give both sets.
void DataService::deleteExistingPlayerRecord(std::string_view gamemode)
{
    erase<VendaroPlayer>(_connection, EncryptUserData(gamemode));
}

void DataService::deleteExistingCityRecord(std::string_view gamemode)
{
    erase<VendaroCity>(_connection, EncryptUserData(gamemode));
}

} // namespace vendaro

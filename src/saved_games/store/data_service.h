#pragma once

#include "saved_games/store/database.h"
#include "saved_games/store/records.h"
#include "saved_games/store/simple_aes_encryption.h"

namespace vendaro {

/// The two tables of saved games, in which every value but the row key is encrypted. It knows
/// nothing of the game. Callers pass plain texts; every failure is thrown as a StoreError.
class DataService {
public:
    /// Waits up to `lockWait` for another connection to let go of the file.
    DataService(const std::string& path, SimpleAESEncryption cipher,
                std::chrono::milliseconds lockWait = Database::defaultLockWait);

    /// Creates the tables, and the columns, that are missing.
    void CreateDB();

    /// Drops the tables that are there.
    void DropDB();

    /// Runs `work` so that all of its changes reach the file, or none.
    void inTransaction(const std::function<void()>& work) { _connection.inTransaction(work); }

    /// Runs `work`, which only reads, on one state of the file, which no write changes meanwhile.
    void inReadTransaction(const std::function<void()>& work)
    {
        _connection.inReadTransaction(work);
    }

    /// The stored form of a plain text.
    std::string EncryptUserData(std::string_view data) const;

    /// Each adds a row and gives it as stored, with its key.
    VendaroPlayer InsertData_VendaroPlayer(const VendaroPlayer& plain);
    VendaroCity InsertData_VendaroCity(const VendaroCity& plain);

    /// Each gives the rows of a mode as stored, in the order of their insertion.
    std::vector<VendaroPlayer> GetVendaroPlayer(std::string_view Gamemode);
    std::vector<VendaroCity> GetVendarocity(std::string_view Gamemode);

    /// Each replaces its list below by decrypted copies of stored rows, without their keys.
    void ToConsoleVendaroPlayer(const std::vector<VendaroPlayer>& Player);
    void ToConsoleVendaroCity(const std::vector<VendaroCity>& City);

    /// Each deletes the rows of one mode.
    void deleteExistingPlayerRecord(std::string_view gamemode);
    void deleteExistingCityRecord(std::string_view gamemode);

    std::vector<VendaroPlayer> playerInfo;
    std::vector<VendaroCity> cityInfo;

private:
    SimpleAESEncryption cipher_;
    Database _connection;
};

} // namespace vendaro

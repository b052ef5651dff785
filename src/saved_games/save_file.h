#pragma once

#include "saved_games/store/game_store.h"
#include "saved_games/store/simple_aes_encryption.h"

#include <QString>

#include <chrono>

namespace vendaro {

class Config;
class Device;

/// The database of saved games in this device's data folder. Each operation has a connection of its
/// own, and every failure is thrown as a StoreError. Operations on any threads, and other programs,
/// wait for each other up to the build's `savedGameLockSeconds`.
class SaveFile {
public:
    SaveFile(const Device& device, const Config& config);

    /// Stores a game, and tells whether that took a new file. A file that is no longer a whole
    /// database is moved aside as ".damaged", whatever it was to keep, and the game goes into a new
    /// one. Throws DamagedFileError when that could not be done, and StoreError for any other
    /// failure, after which the file holds what it held before.
    [[nodiscard]] bool write(gamemode mode, const GameRecord& game, OtherRows otherRows) const;

    /// The stored game of a mode, checked, and the digest of its rows when `digest` is given.
    /// Throws StoreError, also when there is no file, which it leaves to a write to make.
    GameRecord read(gamemode mode, std::string* digest = nullptr) const;

    /// Connects to the file, which starts as a copy of the packaged one.
    DataService open() const;

    const QString& path() const { return path_; }

private:
    void moveAside() const;

    QString path_;
    SimpleAESEncryption cipher_;
    std::chrono::milliseconds lockWait_;
};

} // namespace vendaro

#pragma once

#include "saved_games/store/game_store.h"
#include "saved_games/store/simple_aes_encryption.h"

#include <QString>

namespace vendaro {

class Config;
class Device;

/// The database of saved games in this device's data folder. Each operation has a connection of its
/// own, and every failure is thrown as a StoreError.
class SaveFile {
public:
    SaveFile(const Device& device, const Config& config);

    /// Stores a game. A damaged file of which nothing is to be kept is moved aside for a new one.
    void write(gamemode mode, const GameRecord& game, OtherRows otherRows) const;

    GameRecord read(gamemode mode) const;

    /// Connects to the file, which starts as a copy of the packaged one.
    DataService open() const;

    const QString& path() const { return path_; }

private:
    QString path_;
    SimpleAESEncryption cipher_;
};

} // namespace vendaro

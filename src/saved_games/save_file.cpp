#include "saved_games/save_file.h"

#include "platform/config.h"
#include "platform/device.h"
#include "platform/whole_file.h"
#include "saved_games/store/data_service.h"
#include "saved_games/store/store_error.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vendaro {
namespace {

constexpr QLatin1StringView DatabaseName("VendaroGame.db");

// QFile::copy would hand on the packaged file's permissions, which forbid writing.
void copyPackagedFile(const QString& path)
{
    QFile packaged(":/" + DatabaseName);
    if (!packaged.open(QFile::ReadOnly))
        throw StoreError("the packaged file cannot be read: " +
                         packaged.errorString().toStdString());
    if (const QString error = replaceFile(path, packaged.readAll()); !error.isEmpty())
        throw StoreError("the file cannot be created: " + error.toStdString());
}

/// The longest wait for the file, in seconds, that SQLite can be asked for.
constexpr double longestLockWait = std::numeric_limits<int>::max() / 1000.0;

} // namespace

SaveFile::SaveFile(const Device& device, const Config& config)
    : path_(device.dataFolder() + '/' + DatabaseName),
      cipher_(config.text("savedGamePassword").toStdString(),
              QByteArray::fromHex(config.text("savedGameIv").toLatin1()).toStdString()),
      lockWait_(std::chrono::milliseconds(std::lround(
          std::clamp(config.number("savedGameLockSeconds"), 0.0, longestLockWait) * 1000)))
{
}

bool SaveFile::write(gamemode mode, const GameRecord& game, OtherRows otherRows) const
{
    const auto attempt = [&] {
        DataService ds = open();
        writeGame(ds, mode, game, otherRows);
    };
    try {
        attempt();
        return false;
    } catch (const DamagedFileError&) {
        moveAside();
    }
    try {
        attempt();
    } catch (const StoreError& error) {
        throw DamagedFileError(error.what());
    }
    return true;
}

void SaveFile::moveAside() const
{
    // A journal left beside the damaged file belongs to it, and must not be played into the new
    // one.
    for (const QString suffix : {"", "-journal"}) {
        const QString aside = path_ + ".damaged" + suffix;
        QFile::remove(aside);
        if (QFile::exists(path_ + suffix) && !QFile::rename(path_ + suffix, aside))
            throw DamagedFileError("the damaged file cannot be moved aside");
    }
}

GameRecord SaveFile::read(gamemode mode, std::string* digest) const
{
    // A copy of the packaged file made here could take the place of the one that a write on
    // another thread has just made and filled.
    if (!QFile::exists(path_))
        throw StoreError("there is no file of saved games");
    DataService ds = open();
    return readGame(ds, mode, digest);
}

DataService SaveFile::open() const
{
    if (!QFile::exists(path_))
        copyPackagedFile(path_);
    return {path_.toStdString(), cipher_, lockWait_};
}

} // namespace vendaro

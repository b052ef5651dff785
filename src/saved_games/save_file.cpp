#include "saved_games/save_file.h"

#include "platform/config.h"
#include "platform/device.h"
#include "saved_games/store/data_service.h"
#include "saved_games/store/store_error.h"

#include <QFile>
#include <QSaveFile>

namespace vendaro {
namespace {

constexpr QLatin1StringView DatabaseName("VendaroGame.db");

// QFile::copy would hand on the packaged file's permissions, which forbid writing.
void copyPackagedFile(const QString& path)
{
    QFile packaged(":/" + DatabaseName);
    QSaveFile copy(path);
    if (!packaged.open(QFile::ReadOnly) || !copy.open(QFile::WriteOnly) ||
        copy.write(packaged.readAll()) < 0 || !copy.commit())
        throw StoreError("the file cannot be created: " + copy.errorString().toStdString());
}

} // namespace

SaveFile::SaveFile(const Device& device, const Config& config)
    : path_(device.dataFolder() + '/' + DatabaseName),
      cipher_(config.text("savedGamePassword").toStdString(),
              QByteArray::fromHex(config.text("savedGameIv").toLatin1()).toStdString())
{
}

void SaveFile::write(gamemode mode, const GameRecord& game, OtherRows otherRows) const
{
    const auto attempt = [&] {
        DataService ds = open();
        writeGame(ds, mode, game, otherRows);
    };
    try {
        attempt();
    } catch (const DamagedFileError&) {
        if (otherRows == OtherRows::Keep)
            throw;
        const QString aside = path_ + ".damaged";
        QFile::remove(aside);
        QFile::rename(path_, aside);
        attempt();
    }
}

GameRecord SaveFile::read(gamemode mode) const
{
    DataService ds = open();
    return readGame(ds, mode);
}

DataService SaveFile::open() const
{
    if (!QFile::exists(path_))
        copyPackagedFile(path_);
    return {path_.toStdString(), cipher_};
}

} // namespace vendaro

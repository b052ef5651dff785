#include "platform/desktop/settings_file.h"

#include "platform/json_file.h"
#include "platform/whole_file.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>

namespace vendaro {
namespace {

void setAside(const QString& path, const QString& reason)
{
    QString aside = path + ".unreadable";
    for (int copy = 2; QFile::exists(aside); ++copy)
        aside = path + ".unreadable." + QString::number(copy);
    QFile::rename(path, aside);
    qWarning().noquote() << "Cannot read" << path << '(' + reason + "); it is kept as" << aside;
}

Settings::Values load(const QString& path)
{
    if (!QFile::exists(path))
        return {};
    const auto [object, error] = readJsonObject(path);
    if (!error.isEmpty())
        setAside(path, error);

    Settings::Values values;
    for (auto entry = object.begin(); entry != object.end(); ++entry) {
        if (entry->isString())
            values.emplace(entry.key().toStdString(), entry->toString());
        else
            values.emplace(entry.key().toStdString(), entry->toInt());
    }
    return values;
}

bool store(const QString& path, const Settings::Values& values)
{
    QJsonObject object;
    for (const auto& [key, value] : values)
        object.insert(QString::fromStdString(key),
                      std::visit([](const auto& content) { return QJsonValue(content); }, value));

    // The settings hold the identifiers that stand for the player on the game server.
    const QString error =
        replaceFile(path, QJsonDocument(object).toJson(), QFile::ReadOwner | QFile::WriteOwner);
    if (error.isEmpty())
        return true;
    qWarning().noquote() << "Cannot write" << path + ':' << error;
    return false;
}

} // namespace

SettingsFile::SettingsFile(QString path)
    : Settings(load(path)), path_(std::move(path)), stored_(values())
{
    writer_.setMaxThreadCount(1); // one writer keeps the versions in order
    gather_.setSingleShot(true);
    gather_.callOnTimeout([this] { startWriting(); });
}

SettingsFile::~SettingsFile()
{
    SettingsFile::flush();
}

bool SettingsFile::flush()
{
    if (gather_.isActive() || lastWriteFailed_)
        startWriting();
    writer_.waitForDone();
    return !lastWriteFailed_;
}

Settings::Values SettingsFile::storedValues() const
{
    const std::scoped_lock lock(storedLock_);
    return stored_;
}

bool SettingsFile::isWriting() const
{
    return gather_.isActive() || writes_ > 0;
}

void SettingsFile::startFlush()
{
    startWriting();
}

void SettingsFile::changed()
{
    if (!gather_.isActive())
        gather_.start(0);
}

void SettingsFile::startWriting()
{
    gather_.stop();
    ++writes_;
    writer_.start([this, version = values()] {
        lastWriteFailed_ = !store(path_, version);
        if (!lastWriteFailed_) {
            const std::scoped_lock lock(storedLock_);
            stored_ = version;
        }
        --writes_;
    });
}

} // namespace vendaro

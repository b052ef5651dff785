#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace vendaro {

/// The settings of the build: config/defaults.json, overridden key by key.
class Config {
public:
    /// The packaged defaults.
    Config();

    /// Takes the keys of a JSON file. If the file cannot be read, or names an unknown key or a
    /// value of the wrong kind, nothing changes and the result says why in one line.
    [[nodiscard]] std::optional<QString> overrideFrom(const QString& file);

    void set(const QString& key, const QJsonValue& value) { values_.insert(key, value); }

    QString text(const QString& key) const { return value(key).toString(); }
    double number(const QString& key) const { return value(key).toDouble(); }
    bool flag(const QString& key) const { return value(key).toBool(); }

private:
    QJsonValue value(const QString& key) const;

    QJsonObject values_;
};

} // namespace vendaro

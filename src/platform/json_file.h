#pragma once

#include <QJsonObject>
#include <QString>

namespace vendaro {

struct JsonFile {
    QJsonObject object;
    QString error; ///< empty when the file was read
};

/// Reads a file that holds one JSON object.
JsonFile readJsonObject(const QString& path);

} // namespace vendaro

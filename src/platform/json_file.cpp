/*
 * Reads a whole file and parses it as JSON; each failure returns early with its reason and an
 * empty object.
 */
#include "platform/json_file.h"

#include <QFile>
#include <QJsonDocument>

namespace vendaro {

JsonFile readJsonObject(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {.error = file.errorString()};

    QJsonParseError parse;
    const auto document = QJsonDocument::fromJson(file.readAll(), &parse);
    if (parse.error != QJsonParseError::NoError)
        return {.error = QString("%1 at byte %2").arg(parse.errorString()).arg(parse.offset)};
    // A top-level array is valid JSON too, so the parser reports no error for it.
    if (!document.isObject())
        return {.error = "not a JSON object"};
    return {.object = document.object()};
}

} // namespace vendaro

/*
 * Keeps the build's settings in one JSON object that starts as the packaged defaults. The keys and
 * types it already holds decide what an override file may change.
 */
#include "platform/config.h"

#include "platform/json_file.h"

#include <cassert>

namespace vendaro {

Config::Config() : values_(readJsonObject(":/config/defaults.json").object) {}

std::optional<QString> Config::overrideFrom(const QString& file)
{
    const auto [overrides, error] = readJsonObject(file);
    if (!error.isEmpty())
        return file + ": " + error;

    // Works on a copy, so a bad key found after several good ones leaves values_ untouched.
    QJsonObject merged = values_;
    for (const QString& key : overrides.keys()) {
        if (!values_.contains(key))
            return file + ": there is no setting \"" + key + '"';
        // JSON has one type for numbers, so 3 may replace 0.5, but the text "3" may not.
        if (overrides[key].type() != values_.value(key).type())
            return file + ": the value of \"" + key + "\" is of the wrong kind";
        merged.insert(key, overrides[key]);
    }
    values_ = merged;
    return std::nullopt;
}

QJsonValue Config::value(const QString& key) const
{
    // The key must exist. Where asserts are compiled out, an unknown one reads as empty text, 0 or
    // false.
    assert(values_.contains(key));
    return values_.value(key);
}

} // namespace vendaro

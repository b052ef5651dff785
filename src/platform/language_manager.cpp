/*
 * Finds a text by language index and key, loading a language's file at the first lookup in it.
 */
#include "platform/language_manager.h"

#include "platform/json_file.h"

#include <QVariant>

namespace vendaro {
namespace {

// The index is the value of `language`, so both lists must keep the same order.
constexpr std::array<const char*, LanguageManager::languageCount> fileNames = {
    "english.json", "hindi.json",    "indonesia.json", "chinese.json",
    "french.json",  "japanese.json", "arabic.json",    "bangali.json",
    "russian.json", "gujrati.json",  "ml.json"};

int knownOrEnglish(int value)
{
    return value >= 0 && value < LanguageManager::languageCount ? value : LanguageManager::ENGLISH;
}

} // namespace

QString LanguageManager::fileOf(int value)
{
    return QString(":/languages/") + fileNames[knownOrEnglish(value)];
}

QString LanguageManager::getLanguageCode(int value, std::string_view key)
{
    auto& file = files_[knownOrEnglish(value)];
    // A file that cannot be read is kept as an empty object, so it is not tried again.
    if (!file)
        file = readJsonObject(fileOf(value)).object;
    const QJsonValue text = file->value(QString::fromUtf8(key.data(), std::ssize(key)));
    // Values that are not strings are converted: the number 5 gives "5".
    return text.isString() ? text.toString() : text.toVariant().toString();
}

} // namespace vendaro

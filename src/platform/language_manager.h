#pragma once

#include <QJsonObject>
#include <QString>

#include <array>
#include <optional>
#include <string_view>

namespace vendaro {

/// Looks texts up in the packaged language files, each of which is read once.
class LanguageManager {
public:
    enum language {
        ENGLISH,
        HINDI,
        INDONECIAN,
        CHINESE,
        FRENCH,
        JAPANESE,
        ARABIC,
        BENGALI,
        RUSSIAN,
        GUJARATI,
        MALAYSIAN,
    };
    static constexpr int languageCount = MALAYSIAN + 1;

    /// The file of a language index; English for an index that names no language.
    static QString fileOf(int value);

    /// The text under `key` in the file of language `value`, or a null text if there is none.
    QString getLanguageCode(int value, std::string_view key);

private:
    std::array<std::optional<QJsonObject>, languageCount> files_;
};

} // namespace vendaro

#include "app/window/hyphenation.h"

#include "platform/language_manager.h"

#include <QFile>
#include <QHash>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTextBoundaryFinder>
#include <QtDebug>

#include <hyphen.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <optional>

namespace vendaro {
namespace {

/// The patterns that the system keeps, one file for each that the game's texts need.
enum class Patterns { english, french, indonesian, russian, hindi, bengali, gujarati };
constexpr std::size_t patternCount = 7;
constexpr std::array<const char*, patternCount> patternFiles{
    "hyph_en_US.dic", "hyph_fr.dic",    "hyph_id_ID.dic", "hyph_ru_RU.dic",
    "hyph_hi_IN.dic", "hyph_bn_IN.dic", "hyph_gu_IN.dic",
};

/// One file of patterns as it was read, and for a file not written in UTF-8, the byte of each
/// character of its alphabet.
struct Dictionary {
    std::unique_ptr<HyphenDict, decltype(&hnj_hyphen_free)> patterns{nullptr, hnj_hyphen_free};
    QHash<char32_t, char> bytes;
};

Dictionary read(const char* file)
{
    Dictionary dictionary;
    const QString path =
        QStandardPaths::locate(QStandardPaths::GenericDataLocation, QString("hyphen/") + file);
    if (!path.isEmpty())
        dictionary.patterns.reset(hnj_hyphen_load(QFile::encodeName(path).constData()));
    if (!dictionary.patterns) {
        qWarning("Cannot read the hyphenation patterns %s: their words are never parted", file);
        return dictionary;
    }
    if (dictionary.patterns->utf8)
        return dictionary;
    QStringDecoder decoder(dictionary.patterns->cset);
    for (int byte = 1; decoder.isValid() && byte < 256; ++byte) {
        const char character = static_cast<char>(byte);
        const QList<uint> decoded = QString(decoder.decode(QByteArrayView(&character, 1))).toUcs4();
        if (decoded.size() == 1 && decoded.front() != QChar::ReplacementCharacter)
            dictionary.bytes.insert(decoded.front(), character);
    }
    return dictionary;
}

/// The patterns of a kind, read from their file on first use: once for the whole run, for they
/// never change, like the fonts that draw the words.
const Dictionary& dictionary(Patterns kind)
{
    static const std::array<Dictionary, patternCount> all = [] {
        std::array<Dictionary, patternCount> dictionaries;
        for (std::size_t index = 0; index < patternCount; ++index)
            dictionaries[index] = read(patternFiles[index]);
        return dictionaries;
    }();
    return all[static_cast<std::size_t>(kind)];
}

/// The patterns for a word of this script in a text of `language`, or none where the script is
/// never parted.
std::optional<Patterns> patternsFor(QChar::Script script, int language)
{
    switch (script) {
    case QChar::Script_Latin:
        if (language == LanguageManager::FRENCH)
            return Patterns::french;
        // Malay is hyphenated as Indonesian, which is written the same way.
        if (language == LanguageManager::INDONECIAN || language == LanguageManager::MALAYSIAN)
            return Patterns::indonesian;
        return Patterns::english;
    case QChar::Script_Cyrillic: return Patterns::russian;
    case QChar::Script_Devanagari: return Patterns::hindi;
    case QChar::Script_Bengali: return Patterns::bengali;
    case QChar::Script_Gujarati: return Patterns::gujarati;
    default: return std::nullopt;
    }
}

/// The script of the first character of the word that belongs to one.
QChar::Script scriptOf(QStringView word)
{
    for (const char32_t character : word.toUcs4())
        if (const QChar::Script script = QChar::script(character); script > QChar::Script_Common)
            return script;
    return QChar::Script_Common;
}

} // namespace

int letterCount(QStringView text)
{
    const QList<uint> characters = text.toUcs4();
    return static_cast<int>(std::ranges::count_if(
        characters, [](uint character) { return QChar::isLetter(character); }));
}

void readPatterns()
{
    // The first use of any kind reads the files of every kind.
    dictionary(Patterns::english);
}

std::vector<qsizetype> hyphenPlaces(QStringView word, int language)
{
    const std::optional<Patterns> kind = patternsFor(scriptOf(word), language);
    if (!kind)
        return {};
    const Dictionary& patterns = dictionary(*kind);
    if (!patterns.patterns)
        return {};
    // The word in lower case as the patterns spell it, where each of its characters ends, and how
    // many letters it holds up to there.
    QByteArray spelled;
    std::vector<qsizetype> ends;
    std::vector<int> lettersTo;
    int letters = 0;
    for (qsizetype at = 0; at < word.size();) {
        qsizetype next = at + 1;
        char32_t character = word[at].unicode();
        if (word[at].isHighSurrogate() && next < word.size() && word[next].isLowSurrogate())
            character = QChar::surrogateToUcs4(word[at], word[next++]);
        letters += QChar::isLetter(character);
        lettersTo.push_back(letters);
        const char32_t lower = QChar::toLower(character);
        if (patterns.patterns->utf8) {
            spelled += QString::fromUcs4(&lower, 1).toUtf8();
        } else if (const auto byte = patterns.bytes.constFind(lower);
                   byte != patterns.bytes.cend()) {
            spelled += *byte;
        } else {
            return {}; // a letter that these patterns do not know
        }
        ends.push_back(next);
        at = next;
    }
    std::vector<char> hyphens(static_cast<std::size_t>(spelled.size()) + 5);
    char** replacements = nullptr;
    int* positions = nullptr;
    int* cuts = nullptr;
    const bool isParted = hnj_hyphen_hyphenate2(patterns.patterns.get(), spelled.constData(),
                                                static_cast<int>(spelled.size()), hyphens.data(),
                                                nullptr, &replacements, &positions, &cuts) == 0;
    // The points come one for each character, a UTF-8 one however many bytes it takes; an odd
    // one allows a hyphen after it, where a letter ends with the marks and joiners on it.
    const int left = std::max<int>(hyphenMargin, patterns.patterns->lhmin);
    const int right = std::max<int>(hyphenMargin, patterns.patterns->rhmin);
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, word.data(), word.size());
    std::vector<qsizetype> places;
    for (std::size_t index = 0; isParted && index + 1 < ends.size(); ++index) {
        // A break that changes the letters around it, as some languages have, is not ours to show.
        if ((hyphens[index] & 1) == 0 || (replacements && replacements[index]))
            continue;
        const qsizetype at = ends[index];
        clusters.setPosition(at);
        const int before = lettersTo[index];
        if (clusters.isAtBoundary() && before >= left && letters - before >= right)
            places.push_back(at);
    }
    if (replacements) {
        for (qsizetype index = 0; index < spelled.size(); ++index)
            std::free(replacements[index]);
        std::free(replacements);
        std::free(positions);
        std::free(cuts);
    }
    return places;
}

} // namespace vendaro

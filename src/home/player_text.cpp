#include "home/player_text.h"

#include "common/resource_manager.h"
#include "engine/engine.h"
#include "platform/settings.h"

#include <QTextBoundaryFinder>

namespace vendaro {

QString shorten(const QString& text, int longestWhole, int kept)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype cut = 0;
    for (int count = 1; characters.toNextBoundary() != -1; ++count) {
        if (count == kept)
            cut = characters.position();
        if (count > longestWhole)
            return text.left(cut) + "..";
    }
    return text;
}

namespace {

bool isKept(char32_t c)
{
    constexpr char32_t zeroWidthNonJoiner = 0x200c, zeroWidthJoiner = 0x200d;
    constexpr char32_t firstTag = 0xe0020, lastTag = 0xe007f; // the letters of regional flags
    if (c == QChar::ReplacementCharacter)                     // what is left of broken text
        return false;
    switch (QChar::category(c)) {
    case QChar::Other_Format:
        return c == zeroWidthNonJoiner || c == zeroWidthJoiner || (c >= firstTag && c <= lastTag);
    case QChar::Other_Control:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned: return false;
    default: return true;
    }
}

bool breaksLine(char32_t c)
{
    return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == 0x85 ||
           QChar::category(c) == QChar::Separator_Line ||
           QChar::category(c) == QChar::Separator_Paragraph;
}

} // namespace

QString cleanText(const QString& text)
{
    std::u32string kept;
    kept.reserve(text.size());
    for (const char32_t c : text.toStdU32String()) {
        if (breaksLine(c))
            kept.push_back(' ');
        else if (isKept(c))
            kept.push_back(c);
    }
    return QString::fromStdU32String(kept).trimmed();
}

QString setUserName(Engine& engine, const QString& name)
{
    if (QString clean = cleanText(name); !clean.isEmpty())
        return clean;
    QString guest = "Guest" + QString::number(engine.random().range(1, 10000));
    if (Settings& settings = engine.instance<Settings>();
        settings.getString(ResourceManager::USERNAME).isEmpty())
        settings.setString(ResourceManager::USERNAME, guest);
    return guest;
}

QString FormatNumber(int amount)
{
    QString digits = QString::number(amount);
    if (amount < 1000)
        return digits;

    const qsizetype groups = (digits.size() - 1) / 3;
    const qsizetype wholeDigits = digits.size() - 3 * groups;
    QString decimals = digits.mid(wholeDigits, 3 - wholeDigits);
    while (decimals.endsWith('0'))
        decimals.chop(1);
    return digits.left(wholeDigits) + (decimals.isEmpty() ? "" : '.' + decimals) +
           "KMB"[groups - 1];
}

} // namespace vendaro

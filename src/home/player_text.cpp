/*
 * Prepares names, chat lines and amounts for display. cleanText() strips what cannot be shown,
 * setUserName() builds on it and puts a guest name in place of an empty result, and shorten() cuts
 * by visible characters. Only setUserName() touches stored settings.
 */
#include "home/player_text.h"

#include "common/resource_manager.h"
#include "engine/engine.h"
#include "platform/settings.h"
#include "protocol/shown_text.h"

#include <QTextBoundaryFinder>

namespace vendaro {

QString shorten(const QString& text, int longestWhole, int kept, const QString& ending)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype cut = 0;
    for (int count = 1; characters.toNextBoundary() != -1; ++count) {
        // The cut is noted in passing and used only once the text proves too long. With limits 14
        // and 13, a text of 14 characters comes back whole, and one of 15 becomes its first 13 and
        // the ending.
        if (count == kept)
            cut = characters.position();
        if (count > longestWhole)
            return text.left(cut) + ending;
    }
    return text;
}

QString nameInSentence(const QString& name)
{
    constexpr int longestWhole = 14;
    return shorten(name, longestWhole, longestWhole - 1, QString(QChar(0x2026)));
}

namespace {

/// Whether a font can draw `c`: what is hidden is the shared rule's to drop.
bool isDrawn(char32_t c)
{
    if (c == QChar::ReplacementCharacter) // what is left of broken text
        return false;
    switch (QChar::category(c)) {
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
        // Breaks become spaces before the shared rule runs, so that the words on either side do
        // not run together.
        if (breaksLine(c))
            kept.push_back(' ');
        else if (isDrawn(c))
            kept.push_back(c);
    }
    const std::string shown =
        protocol::withoutHiddenCharacters(QString::fromStdU32String(kept).toStdString());
    return QString::fromStdString(shown).trimmed();
}

QString setUserName(Engine& engine, const QString& name)
{
    if (QString clean = cleanText(name); !clean.isEmpty())
        return clean;
    QString guest = "Guest" + QString::number(engine.random().range(1, 10000));
    // A name that is already stored is kept, even when the guest name stands in for another
    // player's empty one.
    if (Settings& settings = engine.instance<Settings>();
        settings.getString(ResourceManager::USERNAME).isEmpty())
        settings.setString(ResourceManager::USERNAME, guest);
    return guest;
}

QString FormatNumber(int amount)
{
    QString digits = QString::number(amount);
    // Negative amounts also return here, in full.
    if (amount < 1000)
        return digits;

    // For 1994 there is one group and one whole digit, the decimals are "99", and the result is
    // "1.99K". For 50000 the single decimal "0" is chopped, which gives "50K".
    const qsizetype groups = (digits.size() - 1) / 3;
    const qsizetype wholeDigits = digits.size() - 3 * groups;
    QString decimals = digits.mid(wholeDigits, 3 - wholeDigits);
    while (decimals.endsWith('0'))
        decimals.chop(1);
    // A 32-bit int has at most ten digits, hence three groups, so the index stays within the three
    // letters.
    return digits.left(wholeDigits) + (decimals.isEmpty() ? "" : '.' + decimals) +
           "KMB"[groups - 1];
}

} // namespace vendaro

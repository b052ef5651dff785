#include "words.h"

#include "app/window/hyphenation.h"

#include <QJSValue>
#include <QQmlContext>
#include <QQuickItem>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace vendaro::shots {
namespace {

/// A letter, a digit, a mark that shapes the letter before it, or a joiner that keeps two letters
/// in their joined shapes: what a word is made of.
bool inWord(QChar character)
{
    return character.isLetterOrNumber() || character.isMark() || character == u'\u200c' ||
           character == u'\u200d';
}

/// Chinese and Japanese, which may break between any two characters.
bool breaksAnywhere(char32_t character)
{
    const QChar::Script script = QChar::script(character);
    return script == QChar::Script_Han || script == QChar::Script_Hiragana ||
           script == QChar::Script_Katakana || script == QChar::Script_Bopomofo ||
           (character >= 0x30fc && character <= 0x30fe); // the long vowel and iteration marks
}

bool isHyphen(QChar character)
{
    return character == u'-' || character == u'\u2010' || character == u'\u00ad';
}

/// Punctuation that belongs to the end of the word before it.
bool closesWord(QChar character)
{
    return QStringView(
               u".,;:!?\u2026)]}\u00bb\u201d\u060c\u061f\u0964\u3001\u3002\uff01\uff1f\uff09")
        .contains(character);
}

/// The letters of the part of a word that runs up to `end` (backwards) or from `start`.
int lettersBefore(const QString& line, qsizetype end)
{
    qsizetype start = end;
    while (start > 0 && inWord(line[start - 1]))
        --start;
    return letterCount(QStringView(line).sliced(start, end - start));
}

int lettersFrom(const QString& line, qsizetype start)
{
    qsizetype end = start;
    while (end < line.size() && inWord(line[end]))
        ++end;
    return letterCount(QStringView(line).sliced(start, end - start));
}

/// What is wrong with a hyphen that a caption set before `at` in its words, if anything: one in an
/// Arabic word, which is never hyphenated, or one where the patterns of the word's language put
/// none.
QString faultOfHyphenAt(const QString& words, qsizetype at, int language)
{
    qsizetype start = at;
    while (start > 0 && inWord(words[start - 1]))
        --start;
    qsizetype end = at;
    while (end < words.size() && inWord(words[end]))
        ++end;
    const QStringView word = QStringView(words).sliced(start, end - start);
    if (std::ranges::any_of(word, [](QChar c) { return c.script() == QChar::Script_Arabic; }))
        return "a hyphen in an Arabic word";
    const std::vector<qsizetype> places = hyphenPlaces(word, language);
    if (std::ranges::find(places, at - start) == places.end())
        return "a hyphen where its language puts none";
    return {};
}

/// Whether the line holds no more than one character that counts, and that one is Chinese or
/// Japanese.
bool isLoneCharacter(const QString& line)
{
    int letters = 0;
    bool lone = false;
    for (const char32_t character : line.toUcs4()) {
        if (!QChar::isLetterOrNumber(character))
            continue;
        ++letters;
        lone = breaksAnywhere(character);
    }
    return letters == 1 && lone;
}

/// Whether the line is a number and nothing else that reads.
bool isNumberAlone(const QString& line)
{
    bool digit = false;
    for (const QChar character : line) {
        if (character.isLetter())
            return false;
        digit = digit || character.isDigit();
    }
    return digit;
}

/// The text as the item draws it, or nothing for one that shows nothing to read.
QString shownText(const QQuickItem& item)
{
    constexpr int plainText = 0;
    if (item.property("textFormat").toInt() != plainText &&
        item.property("text").toString().contains(u'<'))
        return {}; // no styled text is shown
    return item.property("text").toString();
}

bool isSeen(const QQuickItem& item)
{
    if (!item.isVisible() || item.width() <= 0 || item.height() <= 0)
        return false;
    for (const QQuickItem* up = &item; up; up = up->parentItem())
        if (up->opacity() <= 0.01)
            return false;
    return true;
}

void collectTexts(QQuickItem& item, std::vector<QQuickItem*>& texts)
{
    if (!item.isVisible())
        return;
    if (item.inherits("QQuickText") && isSeen(item))
        texts.push_back(&item);
    for (QQuickItem* child : item.childItems())
        collectTexts(*child, texts);
}

} // namespace

QFont drawnFont(const QQuickItem& text)
{
    QFont font = text.property("font").value<QFont>();
    const int size = text.property("fontInfo").value<QJSValue>().property("pixelSize").toInt();
    if (size > 0)
        font.setPixelSize(size);
    return font;
}

QStringList linesOf(const QString& text, const QFont& font, double width, int wrapMode,
                    double* widest)
{
    QString shown = text;
    shown.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(shown, font);
    QTextOption option;
    option.setWrapMode(static_cast<QTextOption::WrapMode>(wrapMode));
    option.setUseDesignMetrics(true); // as a text item lays out its lines
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(shown.mid(line.textStart(), line.textLength()));
        if (widest)
            *widest = std::max(*widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return lines;
}

QString faultOfLines(const QStringList& lines, bool breaksAreLaidOut)
{
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QString& line = lines[index];
        if (lines.size() > 1 && isLoneCharacter(line))
            return "one character alone on a line";
        if (lines.size() > 1 && isNumberAlone(line.trimmed()))
            return "a number alone on a line";
        if (index == 0)
            continue;
        QString before = lines[index - 1];
        if (breaksAreLaidOut && before.endsWith(QChar::LineSeparator))
            before.chop(1);
        if (before.isEmpty() || line.isEmpty() || before.back() == QChar::LineSeparator)
            continue;
        const QChar last = before.back();
        const QChar first = line.front();
        if (last.isSpace()) {
            if (first.isDigit() && lettersBefore(before.trimmed(), before.trimmed().size()) > 0)
                return "a number parted from the word before it";
            continue;
        }
        if (isHyphen(last) && inWord(first)) {
            if (lettersBefore(before, before.size() - 1) < hyphenMargin ||
                lettersFrom(line, 0) < hyphenMargin)
                return "a hyphen that leaves fewer than three letters on a side";
            continue;
        }
        if (closesWord(first))
            return "punctuation parted from its word";
        const bool eastern =
            breaksAnywhere(QStringView(before).toUcs4().back()) || breaksAnywhere(line.toUcs4()[0]);
        if (inWord(last) && inWord(first) && !eastern)
            return "a word broken in two";
    }
    return {};
}

QString faultOfHyphens(const QStringList& lines, const QString& words, int language)
{
    constexpr QChar joiner(u'\u200d');
    qsizetype at = 0;
    std::vector<qsizetype> hyphens;
    for (QString line : lines) {
        if (line.endsWith(QChar::LineSeparator))
            line.chop(1);
        // A joiner that carries a joined shape across the break is not one of the words' own.
        if (line.startsWith(joiner) && (at >= words.size() || words[at] != joiner))
            line.remove(0, 1);
        const QStringView rest = QStringView(words).sliced(at);
        if (rest.startsWith(line)) {
            at += line.size();
        } else if (line.endsWith(u'-')) {
            QStringView piece = QStringView(line).chopped(1);
            if (piece.endsWith(joiner) && !rest.startsWith(piece))
                piece.chop(1);
            if (!rest.startsWith(piece))
                return {}; // lines that are not these words'
            at += piece.size();
            hyphens.push_back(at);
        } else {
            return {};
        }
        if (at < words.size() && words[at] == u'\n')
            ++at;
    }
    if (at != words.size())
        return {};
    for (const qsizetype hyphen : hyphens)
        if (const QString fault = faultOfHyphenAt(words, hyphen, language); !fault.isEmpty())
            return fault;
    return {};
}

QStringList brokenTexts(QQuickItem& root, int language)
{
    std::vector<QQuickItem*> texts;
    collectTexts(root, texts);
    QStringList faults;
    for (const QQuickItem* item : texts) {
        const QString text = shownText(*item);
        if (text.trimmed().isEmpty())
            continue;
        const auto describe = [&](const QString& fault, const QStringList& lines) {
            const QQmlContext* context = qmlContext(item);
            return QString("\"%1\": %2 (%3)")
                .arg(lines.join(" / "), fault,
                     context ? context->baseUrl().fileName() : QString("no file"));
        };
        const double width = item->width() - item->property("leftPadding").toDouble() -
                             item->property("rightPadding").toDouble();
        double widest = 0;
        const QStringList lines =
            linesOf(text, drawnFont(*item), width, item->property("wrapMode").toInt(), &widest);
        if (item->property("truncated").toBool()) {
            if (!item->property("shortens").toBool())
                faults.append(describe("cut short", lines));
            continue;
        }
        // A word too wide for its line and too short to part runs out of the box, uncut.
        if (const double rounding = 1; widest > width + rounding) {
            faults.append(describe(
                QString("a line %1 px wider than its box").arg(std::ceil(widest - width)), lines));
            continue;
        }
        // A caption that lays its words out in lines itself shows them with breaks of its own,
        // unless the words already had some.
        const QVariant words = item->property("words");
        const bool breaksAreLaidOut = words.isValid() && !words.toString().contains(u'\n');
        QString fault = faultOfLines(lines, breaksAreLaidOut);
        if (fault.isEmpty() && words.isValid())
            fault = faultOfHyphens(lines, words.toString(), language);
        if (!fault.isEmpty())
            faults.append(describe(fault, lines));
    }
    return faults;
}

} // namespace vendaro::shots

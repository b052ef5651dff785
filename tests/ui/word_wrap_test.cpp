#include "app/window/word_wrap.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace vendaro {
namespace {

QFont boldFont(const char* family, int size)
{
    QFont font(family);
    font.setBold(true);
    font.setPixelSize(size);
    return font;
}

/// Letters as a reader counts them: base characters and Indic vowel signs, but not the joiners,
/// viramas, nuktas and accents that only shape them.
int letters(QStringView text)
{
    return static_cast<int>(std::ranges::count_if(text, [](QChar character) {
        return character != u'\u200c' && character != u'\u200d' &&
               (!character.isMark() || character.combiningClass() == 0);
    }));
}

/// The lines joined back into the text: a hyphen that breaks a word and its joiners taken out.
QString rejoined(const QStringList& lines, const QString& text)
{
    QString joined;
    for (const QString& line : lines) {
        QString piece = line;
        if (piece.startsWith(u'\u200d'))
            piece.remove(0, 1);
        joined += piece;
        if (!text.startsWith(joined) && joined.endsWith(u'-')) {
            joined.chop(1);
            if (joined.endsWith(u'\u200d'))
                joined.chop(1);
        }
    }
    return joined;
}

TEST(WordWrap, BreaksOnlyWhereAReaderExpects)
{
    struct Case {
        const char* what;
        const char* family;
        QString text;
        QString room; ///< the widest text that a line holds, measured in the case's font
        QStringList lines;
    };
    const QString zwj(u'\u200d');
    const std::vector<Case> cases{
        {"between words",
         "Noto Sans",
         "Electricity Company",
         "Electricity",
         {"Electricity", "Company"}},
        {"Cyrillic between words",
         "Noto Sans",
         u"Передайте устройство"_qs,
         u"устройство"_qs,
         {u"Передайте"_qs, u"устройство"_qs}},
        {"a number stays with the word before it",
         "Noto Sans",
         "Pass it on: Player 2",
         "Pass it on: Player",
         {"Pass it on:", "Player 2"}},
        {"a word too long for a line takes a hyphen",
         "Noto Sans",
         "Yellowknife",
         "Yellowk-",
         {"Yellowk-", "nife"}},
        {"a hyphen ends a syllable, not the longest start that fits",
         "Noto Sans",
         "Singapore",
         "Singapor-",
         {"Singa-", "pore"}},
        {"a hyphen never parts qu",
         "Noto Sans",
         u"Hypothéquer"_qs,
         u"Hypothéq-"_qs,
         {u"Hypothé-"_qs, u"quer"_qs}},
        {"a hyphen between two consonants",
         "Noto Sans",
         "Kesempatan",
         "Kesemp-",
         {"Kesem-", "patan"}},
        {"a hyphen in a name is a break",
         "Noto Sans",
         u"Лос-Анджелес"_qs,
         u"Анджелес"_qs,
         {u"Лос-"_qs, u"Анджелес"_qs}},
        {"a Cyrillic name takes its hyphen between consonants",
         "Noto Sans",
         u"Анджелес"_qs,
         u"Андж-"_qs,
         {u"Анд-"_qs, u"желес"_qs}},
        {"an Indic conjunct is not cut after its virama",
         "Noto Sans Devanagari",
         u"प्रतिस्पर्धा"_qs,
         u"प्रतिस्-"_qs,
         {u"प्रति-"_qs, u"स्पर्धा"_qs}},
        {"a hyphen in a name leaves three letters a side",
         "Noto Sans",
         "Ab-Carlton",
         "Ab-Carl-",
         {"Ab-Carl-", "ton"}},
        {"Japanese between characters, never one alone",
         "Noto Sans CJK JP",
         u"アフガニスタン"_qs,
         u"アフガニスタ"_qs,
         {u"アフガニス"_qs, u"タン"_qs}},
        {"Bengali letters are counted with their marks",
         "Noto Sans Bengali",
         u"ভিক্টোরিয়াবাসী"_qs,
         u"ভিক্টোরিয়াবা"_qs,
         {}},
        {"a Bengali vowel sign is a letter, so Los Angeles can part",
         "Noto Sans Bengali",
         u"অ্যাঞ্জেলেস"_qs,
         u"অ্যাঞ্জে-"_qs,
         {u"অ্যাঞ্জে-"_qs, u"লেস"_qs}},
        {"Arabic stays joined across the hyphen",
         "Noto Sans Arabic",
         u"فرانسيسكو"_qs,
         u"فرانسيس"_qs,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QFont font = boldFont(c.family, 20);
        const double width = widthOf(c.room, font) + 0.5;
        const FittedText fitted = breakLines(c.text, font, width);
        EXPECT_TRUE(fitted.fits);
        if (!c.lines.isEmpty()) {
            QStringList trimmed;
            for (const QString& line : fitted.lines)
                trimmed.append(line.trimmed());
            EXPECT_EQ(trimmed, c.lines) << fitted.lines.join(" / ").toStdString();
        }
        EXPECT_GT(fitted.lines.size(), 1);
        EXPECT_EQ(rejoined(fitted.lines, c.text), c.text);
        for (qsizetype index = 0; index < fitted.lines.size(); ++index) {
            const QString& line = fitted.lines[index];
            EXPECT_LE(widthOf(line, font), width) << line.toStdString();
            if (index + 1 == fitted.lines.size() || !line.endsWith(u'-'))
                continue;
            // The hyphen's halves: three letters each at the least.
            QString left = line.chopped(1);
            QString right = fitted.lines[index + 1];
            const bool joined = left.endsWith(zwj);
            EXPECT_EQ(joined, right.startsWith(zwj)) << line.toStdString();
            left.remove(zwj);
            right.remove(zwj);
            constexpr int viramaClass = 9;
            EXPECT_NE(left.back().combiningClass(), viramaClass) << "a conjunct cut in two";
            const auto wordStart = left.lastIndexOf(u' ') + 1;
            const auto wordEnd = right.indexOf(u' ') < 0 ? right.size() : right.indexOf(u' ');
            EXPECT_GE(letters(QStringView(left).mid(wordStart)), 3) << line.toStdString();
            EXPECT_GE(letters(QStringView(right).left(wordEnd)), 3) << right.toStdString();
            if (QString(c.family) == "Noto Sans Arabic") {
                EXPECT_TRUE(joined) << "the letters at the break join";
            }
        }
    }
}

TEST(WordWrap, AWordTooShortToPartIsLeftWholeAndReportedAsNotFitting)
{
    // Five letters cannot leave three on each side of a hyphen; nor can the four clusters of
    // "Kolkata", whose six letters can be parted only two from one end.
    for (const auto& [family, word] :
         {std::pair{"Noto Sans", u"Tokyo"_qs}, std::pair{"Noto Sans Bengali", u"কলকাতা"_qs}}) {
        SCOPED_TRACE(word.toStdString());
        const QFont font = boldFont(family, 20);
        const FittedText fitted = breakLines(word, font, widthOf(word, font) * 0.7);
        EXPECT_FALSE(fitted.fits);
        EXPECT_EQ(fitted.lines, QStringList{word});
    }
}

TEST(WordWrap, ATextShrinksBeforeItTakesAnotherLineAndNeverBelowTheFloor)
{
    const QString word = u"Hypothéquer"_qs;
    const double width = widthOf(word, boldFont("Noto Sans", 21)) + 0.5;

    FittedText fitted = fitText(word, boldFont("Noto Sans", 24), 24, 20, width, 2);
    EXPECT_TRUE(fitted.fits);
    EXPECT_EQ(fitted.lines, QStringList{word});
    EXPECT_EQ(fitted.size, 21);

    // With the floor above the size that one line needs, it takes two at the largest size.
    fitted = fitText(word, boldFont("Noto Sans", 24), 24, 22, width, 2);
    EXPECT_TRUE(fitted.fits);
    EXPECT_EQ(fitted.lines.size(), 2);
    EXPECT_EQ(fitted.size, 24);

    // A height that holds one line only leaves it not fitting, at the floor.
    const QFont floor = boldFont("Noto Sans", 22);
    const double oneLine = QFontMetricsF(floor).height() * 1.2;
    fitted = fitText(word, boldFont("Noto Sans", 24), 24, 22, width, 2, oneLine);
    EXPECT_FALSE(fitted.fits);
    EXPECT_EQ(fitted.size, 22);
}

} // namespace
} // namespace vendaro

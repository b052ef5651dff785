/*
 * Checks how a caption is broken into lines and made to fit, from the mildest means to the
 * strongest. breakLines works at one font size, fitText also tries smaller sizes down to a floor,
 * fitCloser tightens the letter spacing, and fitSqueezed narrows the drawn word. Each returns a
 * FittedText, whose fits flag tells whether the result stays within its limits. WordWrap::fit runs
 * these steps together and returns a map. Most widths are measured with widthOf in the font under
 * test, so few expectations rest on fixed pixel widths.
 */
#include "app/window/word_wrap.h"

#include "platform/language_manager.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include <gtest/gtest.h>

#include <random>

namespace vendaro {
namespace {

QFont boldFont(const char* family, int size)
{
    QFont font(family);
    font.setBold(true);
    // A size in pixels, unlike one in points, does not change with the screen's resolution.
    font.setPixelSize(size);
    return font;
}

/// The lines joined back into the text, a hyphen that parts a word taken out.
QString rejoined(const QStringList& lines, const QString& text)
{
    QString joined;
    for (const QString& line : lines) {
        joined += line;
        // A hyphen that belongs to the text keeps the joined string a prefix of it and stays, as
        // in "Сан-". An added one does not: "Elec-" is no prefix of "Electricity", so it becomes
        // "Elec" before "tricity" follows.
        if (!text.startsWith(joined) && joined.endsWith(u'-'))
            joined.chop(1);
    }
    return joined;
}

TEST(WordWrap, BreaksOnlyWhereAReaderExpects)
{
    struct Case {
        const char* what;
        const char* family;
        int language;
        QString text;
        QString room; ///< the widest text that a line holds, measured in the case's font
        QStringList lines;
    };
    using enum LanguageManager::language;
    // The room often holds more than the expected first line, to show that a rule and not the
    // width moved the break. "Pass it on: Player" would fit, but leaves the 2 alone. After "あいう𠀋ー"
    // only か would be left, and a break one character earlier would start a line with ー, so 𠀋
    // moves down too, with both of its UTF-16 units. In "કાર્તા" the letters are ક, ર and ત, just
    // the three that a side needs.
    const std::vector<Case> cases{
        {"between words",
         "Noto Sans",
         ENGLISH,
         "Electricity Company",
         "Electricity",
         {"Electricity", "Company"}},
        {"Cyrillic between words",
         "Noto Sans",
         RUSSIAN,
         u"Передайте устройство"_qs,
         u"устройство"_qs,
         {u"Передайте"_qs, u"устройство"_qs}},
        {"a number stays with the word before it",
         "Noto Sans",
         ENGLISH,
         "Pass it on: Player 2",
         "Pass it on: Player",
         {"Pass it on:", "Player 2"}},
        {"a hyphen where the patterns part a word",
         "Noto Sans",
         ENGLISH,
         "Electricity",
         "Electri-",
         {"Elec-", "tricity"}},
        {"English patterns", "Noto Sans", ENGLISH, "Washington", "Washin-", {"Wash-", "ington"}},
        {"Malay takes the Indonesian patterns",
         "Noto Sans",
         MALAYSIAN,
         "Washington",
         "Washin-",
         {"Was-", "hington"}},
        {"French patterns", "Noto Sans", FRENCH, "Francisco", "Francis-", {"Fran-", "cisco"}},
        {"the furthest place that fits",
         "Noto Sans",
         ENGLISH,
         "Extraordinarily",
         "Extraordinar-",
         {"Extraordinar-", "ily"}},
        {"a word over three lines",
         "Noto Sans",
         ENGLISH,
         "Characteristically",
         "Charac-",
         {"Charac-", "teristi-", "cally"}},
        {"a hyphen in a name is a break",
         "Noto Sans",
         RUSSIAN,
         u"Сан-Франциско"_qs,
         u"Сан-Франци-"_qs,
         {u"Сан-"_qs, u"Франциско"_qs}},
        {"Russian patterns",
         "Noto Sans",
         RUSSIAN,
         u"Анджелес"_qs,
         u"Анджел-"_qs,
         {u"Андже-"_qs, u"лес"_qs}},
        {"a Latin name in a Russian text takes English patterns",
         "Noto Sans",
         RUSSIAN,
         "Electricity",
         "Electri-",
         {"Elec-", "tricity"}},
        {"a hyphen in a name leaves three letters a side",
         "Noto Sans",
         ENGLISH,
         "Ab-Carlton",
         "Ab-Carl-",
         {"Ab-Carl-", "ton"}},
        {"Hindi patterns",
         "Noto Sans Devanagari",
         HINDI,
         u"शुभकामनाएँ"_qs,
         u"शुभकाम-"_qs,
         {u"शुभका-"_qs, u"मनाएँ"_qs}},
        {"Gujarati patterns",
         "Noto Sans Gujarati",
         GUJARATI,
         u"શબ્દકોયડાની"_qs,
         u"શબ્દકોયડા-"_qs,
         {u"શબ્દકો-"_qs, u"યડાની"_qs}},
        {"each consonant of a conjunct is a letter",
         "Noto Sans Gujarati",
         GUJARATI,
         u"યોગ્યાકાર્તા"_qs,
         u"યોગ્યાકા-"_qs,
         {u"યોગ્યા-"_qs, u"કાર્તા"_qs}},
        {"Japanese between characters, never one alone",
         "Noto Sans CJK JP",
         JAPANESE,
         u"アフガニスタン"_qs,
         u"アフガニスタ"_qs,
         {u"アフガニス"_qs, u"タン"_qs}},
        {"a character outside the first plane moves whole",
         "Noto Sans CJK JP",
         JAPANESE,
         u"あいう𠀋ーか"_qs,
         u"あいう𠀋ー"_qs,
         {u"あいう"_qs, u"𠀋ーか"_qs}},
        {"so does an emoji",
         "Noto Sans CJK JP",
         JAPANESE,
         u"あいう😀ッか"_qs,
         u"あいう😀ッ"_qs,
         {u"あいう"_qs, u"😀ッか"_qs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QFont font = boldFont(c.family, 20);
        // Half a pixel of slack keeps rounding from pushing out the very text that the room is
        // measured by.
        const double width = widthOf(c.room, font) + 0.5;
        const FittedText fitted = breakLines(c.text, c.language, font, width);
        EXPECT_TRUE(fitted.fits);
        QStringList trimmed;
        // The lines keep the space at which they were broken, which rejoined needs to restore the
        // text; the table leaves it out, so it is trimmed for the comparison only.
        for (const QString& line : fitted.lines)
            trimmed.append(line.trimmed());
        EXPECT_EQ(trimmed, c.lines) << fitted.lines.join(" / ").toStdString();
        EXPECT_EQ(rejoined(fitted.lines, c.text), c.text);
        // Lines are measured untrimmed. "Electricity " must come within the width of "Electricity"
        // and half a pixel, so this relies on widthOf not counting a space at the end.
        for (const QString& line : fitted.lines)
            EXPECT_LE(widthOf(line, font), width) << line.toStdString();
    }
}

TEST(WordWrap, AWordThatItsLanguageCannotPartStaysWholeAndIsReportedAsNotFitting)
{
    struct Case {
        const char* what;
        const char* family;
        int language;
        QString word;
    };
    using enum LanguageManager::language;
    // "Tokyo" has five letters, so any break leaves two or fewer on one side. "અમદાવાદ" is the
    // same: seven code points, but two are vowel signs, which leaves five letters. "কলকাতা" has
    // four letters by that count.
    const std::vector<Case> cases{
        {"too short for three letters a side", "Noto Sans", ENGLISH, "Tokyo"},
        {"parted only two letters from its end", "Noto Sans", RUSSIAN, u"Реджайна"_qs},
        {"not parted by the patterns at all", "Noto Sans", RUSSIAN, u"Франциско"_qs},
        {"Bengali clusters, a vowel sign in its letter", "Noto Sans Bengali", BENGALI,
         u"এয়ারওয়েজ"_qs},
        {"Bengali, parted only two letters from an end", "Noto Sans Bengali", BENGALI,
         u"কলকাতা"_qs},
        {"Hindi, three letters in all", "Noto Sans Devanagari", HINDI, u"दिल्ली"_qs},
        {"Gujarati, its vowel signs being no letters", "Noto Sans Gujarati", GUJARATI,
         u"અમદાવાદ"_qs},
        {"Arabic is never hyphenated", "Noto Sans Arabic", ARABIC, u"فرانسيسكو"_qs},
        {"nor is a long Arabic word", "Noto Sans Arabic", ARABIC, u"الاستراحة"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QFont font = boldFont(c.family, 20);
        // At seven tenths of its own width the word cannot fit whole, so a result that claims to
        // fit would have to come from a break that is not allowed.
        const FittedText fitted = breakLines(c.word, c.language, font, widthOf(c.word, font) * 0.7);
        EXPECT_FALSE(fitted.fits);
        EXPECT_EQ(fitted.lines, QStringList{c.word});
    }
}

TEST(WordWrap, AWordThatCannotPartSetsItsLettersCloserWhereThatLetsItFit)
{
    // Russian patterns do not part this name; a square a little narrower than it takes it whole.
    const QString word = u"Сингапур"_qs;
    QFont font("Noto Sans");
    font.setPixelSize(20);
    const int russian = LanguageManager::RUSSIAN;
    const double width = widthOf(word, font) * 0.96;
    // Largest size and floor are both 20, so shrinking cannot help. If the word fitted here, the
    // checks below would prove nothing about the spacing.
    ASSERT_FALSE(fitText(word, russian, font, 20, 20, width, 2).fits);

    const FittedText closer = fitCloser(word, russian, font, 20, width, 2);
    EXPECT_TRUE(closer.fits);
    EXPECT_EQ(closer.lines, QStringList{word});
    EXPECT_LT(closer.spacing, 0);
    EXPECT_GE(closer.spacing, -1); // a twentieth of the size at most
    QFont drawn = font;
    drawn.setLetterSpacing(QFont::AbsoluteSpacing, closer.spacing);
    EXPECT_LE(widthOf(word, drawn), width);
    // As little closer as lets it fit.
    drawn.setLetterSpacing(QFont::AbsoluteSpacing, closer.spacing + 0.2);
    // Over eight letters, 0.2 more each adds about 1.6 pixels. That must overflow, so the spacing
    // found is within 0.2 of the loosest that fits.
    EXPECT_GT(widthOf(word, drawn), width);

    // Far too wide, it stays as it was: not fitting, and cut short where it is drawn.
    EXPECT_FALSE(fitCloser(word, russian, font, 20, widthOf(word, font) * 0.8, 2).fits);
}

TEST(WordWrap, AWordTooWideEvenWithItsLettersCloserIsCondensedWhereThatLetsItFit)
{
    struct Case {
        const char* what;
        const char* family;
        int language;
        QString word;
        double room; ///< of the word's own width
    };
    using enum LanguageManager::language;
    const std::vector<Case> cases{
        {"a Russian name that its patterns do not part", "Noto Sans", RUSSIAN, u"Сингапур"_qs, 0.8},
        {"Bengali clusters", "Noto Sans Bengali", BENGALI, u"এয়ারওয়েজ"_qs, 0.85},
        {"an Arabic word, never parted", "Noto Sans Arabic", ARABIC, u"فرانسيسكو"_qs, 0.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFont font(c.family);
        font.setPixelSize(20);
        const double own = widthOf(c.word, font);
        const double width = own * c.room;
        // Confirms that closer letters are not enough at this width, so that the squeeze is really
        // what makes the word fit.
        ASSERT_FALSE(fitCloser(c.word, c.language, font, 20, width, 2).fits);

        const FittedText squeezed = fitSqueezed(c.word, c.language, font, 20, width, 2);
        EXPECT_TRUE(squeezed.fits);
        EXPECT_EQ(squeezed.lines, QStringList{c.word});
        EXPECT_EQ(squeezed.size, 20);
        // The squeeze replaces closer spacing and is not added to it, which is why the word's own
        // width times the factor is the whole drawn width.
        EXPECT_EQ(squeezed.spacing, 0);
        // Drawn at its own width and narrowed, it comes within the width, and by as little as
        // that needs.
        EXPECT_LE(own * squeezed.squeeze, width);
        // One hundredth more would overflow, so at a room of 0.8 the factor lies above 0.79 and is
        // at most 0.8.
        EXPECT_GT(own * (squeezed.squeeze + 0.01), width);

        // Far too wide, it stays as it was: not fitting, and cut short where it is drawn.
        EXPECT_FALSE(fitSqueezed(c.word, c.language, font, 20, own * 0.65, 2).fits);
    }

    // What fits, at its letters' own width or closer, is laid out as it was, without a squeeze.
    WordWrap words;
    const QString word = u"Сингапур"_qs;
    QFont font("Noto Sans");
    font.setPixelSize(20);
    // The room is a share of the word's plain width. The family, weight and size passed to fit
    // must match the font measured here, or the shares would mean something else.
    const auto fit = [&](double room) {
        return words.fit(word, LanguageManager::RUSSIAN, "Noto Sans", false, 20, 20,
                         widthOf(word, font) * room, 2, 0, 1);
    };
    EXPECT_TRUE(fit(1.01)["fits"].toBool());
    EXPECT_FALSE(fit(1.01).contains("squeeze"));
    EXPECT_FALSE(fit(1.01).contains("squeezed"));
    EXPECT_TRUE(fit(0.96).contains("closer"));
    EXPECT_FALSE(fit(0.96).contains("squeezed"));
    // The squeezed layout is a map inside the result, with its own fits, text and squeeze. The
    // outer map holds it only when neither the plain layout nor closer letters fit.
    const QVariantMap squeezed = fit(0.8)["squeezed"].toMap();
    EXPECT_TRUE(squeezed["fits"].toBool());
    EXPECT_EQ(squeezed["text"].toString(), word);
    EXPECT_LT(squeezed["squeeze"].toDouble(), 0.81);
    EXPECT_GE(squeezed["squeeze"].toDouble(), 0.7);
}

TEST(WordWrap, NoBreakFallsInsideACharacterOrItsCluster)
{
    // Pieces of every kind that a caption shows, put together at random and laid out at random
    // widths: each break, a hyphen's or not, must fall between two clusters of the text.
    const std::vector<QString> pieces{
        u"あ"_qs,          u"ッ"_qs,       u"ー"_qs,        u"𠀋"_qs,
        u"漢字"_qs,        u"😀"_qs,        u"👍🏽"_qs,  u"👩‍👩‍👧"_qs,
        u"🇫🇷"_qs,          u"é"_qs,        u"e\u0301"_qs,   u" "_qs,
        u"Electricity"_qs, u"Анджелес"_qs, u"প্রত্যাখ্যান"_qs, u"प्रतियोगिता"_qs,
        u"-"_qs,           u"、"_qs,       u"!"_qs,         u"2"_qs};
    // A fixed seed repeats the same rounds on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(20261230);
    for (int round = 0; round < 300; ++round) {
        QString text;
        const int count = std::uniform_int_distribution(1, 12)(random);
        for (int piece = 0; piece < count; ++piece)
            text +=
                pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
        const QFont font = boldFont("Noto Sans", 20);
        // From 10 pixels up, many widths are too narrow for a piece. Whether the lines fit is not
        // checked here, only where they break.
        const double width = std::uniform_real_distribution(10.0, 200.0)(random);
        const int language =
            std::uniform_int_distribution(0, LanguageManager::languageCount - 1)(random);
        const FittedText fitted = breakLines(text, language, font, width);
        SCOPED_TRACE(fitted.lines.join(" / ").toStdString());
        // The positions counted below have meaning only if the lines add up to the text, so the
        // test stops here if they do not.
        ASSERT_EQ(rejoined(fitted.lines, text), text);
        QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
        qsizetype at = 0;
        for (qsizetype index = 0; index + 1 < fitted.lines.size(); ++index) {
            const QString& line = fitted.lines[index];
            // A line that matches the text from this point on counts in full. Otherwise its last
            // character is an added hyphen: "Elec-" has five units but moves the position by four.
            at += QStringView(text).sliced(at).startsWith(line) ? line.size() : line.size() - 1;
            clusters.setPosition(at);
            EXPECT_TRUE(clusters.isAtBoundary()) << "a break at " << at;
        }
    }
}

TEST(WordWrap, ATextShrinksBeforeItTakesAnotherLineAndNeverBelowTheFloor)
{
    const QString word = u"Hypothéquer"_qs;
    // Wide enough for the whole word at size 21, and meant to be too narrow at 22, so the size
    // chosen shows which rule won.
    const double width = widthOf(word, boldFont("Noto Sans", 21)) + 0.5;
    const int english = LanguageManager::ENGLISH;

    // Sizes 24 to 20 are allowed. Two lines at 24 would also do, as the next case shows, but one
    // line at 21 is preferred.
    FittedText fitted = fitText(word, english, boldFont("Noto Sans", 24), 24, 20, width, 2);
    EXPECT_TRUE(fitted.fits);
    EXPECT_EQ(fitted.lines, QStringList{word});
    EXPECT_EQ(fitted.size, 21);

    // With the floor above the size that one line needs, it takes two at the largest size.
    fitted = fitText(word, english, boldFont("Noto Sans", 24), 24, 22, width, 2);
    // With 22 as the floor no allowed size gives one line. Shrinking then gains nothing, so the
    // size goes back to 24 and does not stay at 22.
    EXPECT_TRUE(fitted.fits);
    EXPECT_EQ(fitted.lines.size(), 2);
    EXPECT_EQ(fitted.size, 24);

    // A height that holds one line only leaves it not fitting, at the floor.
    const QFont floor = boldFont("Noto Sans", 22);
    // A fifth more than one line's height at the floor leaves no room for a second line, while the
    // width still rules out one line.
    const double oneLine = QFontMetricsF(floor).height() * 1.2;
    fitted = fitText(word, english, boldFont("Noto Sans", 24), 24, 22, width, 2, oneLine);
    EXPECT_FALSE(fitted.fits);
    EXPECT_EQ(fitted.size, 22);
}

TEST(WordWrap, ATextTakesTheLargestSizeAtWhichItFitsItsLines)
{
    // Three lines at the largest size, but two at a smaller one that is still above the floor.
    const QString text = "Pay the bank for each house you own today";
    const int english = LanguageManager::ENGLISH;
    const double width = 190;
    // Without this the text could fit at size 20 at once, and the search for a smaller size would
    // go untested. It also means that the size found is below 20, so one size more is still
    // allowed.
    ASSERT_GT(breakLines(text, english, boldFont("Noto Sans", 20), width).lines.size(), 2);

    const FittedText fitted = fitText(text, english, boldFont("Noto Sans", 20), 20, 14, width, 2);
    EXPECT_TRUE(fitted.fits);
    EXPECT_EQ(fitted.lines.size(), 2);
    EXPECT_GE(fitted.size, 16);
    // And no larger one would do.
    EXPECT_GT(breakLines(text, english, boldFont("Noto Sans", fitted.size + 1), width).lines.size(),
              2);
}

TEST(WordWrap, ALineBreakOfTheTextsOwnIsKeptInABoxWideEnoughForTheWholeText)
{
    const int english = LanguageManager::ENGLISH;
    // A newline and U+2028 must act alike. At 1000 pixels nothing else forces a break, and the
    // break character itself is dropped from the lines, unlike a space.
    for (const QString& text : {u"Roll\nagain"_qs, u"Roll\u2028again"_qs}) {
        SCOPED_TRACE(text.toStdString());
        const FittedText fitted =
            fitText(text, english, boldFont("Noto Sans", 20), 20, 14, 1000, 3);
        EXPECT_TRUE(fitted.fits);
        EXPECT_EQ(fitted.lines, (QStringList{"Roll", "again"}));
        EXPECT_EQ(fitted.size, 20);
    }
}

TEST(WordWrap, AnEmptyTextTakesNoLine)
{
    // The height of 1 is too small for any line of text, yet the result fits, because no lines
    // need no height.
    const FittedText fitted =
        fitText("", LanguageManager::ENGLISH, boldFont("Noto Sans", 20), 20, 14, 100, 2, 1);
    EXPECT_TRUE(fitted.lines.isEmpty());
    EXPECT_TRUE(fitted.fits);
}

} // namespace
} // namespace vendaro

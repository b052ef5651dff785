/*
 * Feeds known good and bad line breaks to the checks on laid-out captions and expects the exact
 * fault text, or an empty string where there is none. faultOfLines judges the lines by themselves;
 * faultOfHyphens also needs the caption's words and language, because a hyphen's right place
 * depends on them. The last test builds real QML items from snippets and reads their faults
 * through brokenTexts.
 */
#include "shots/words.h"

#include "platform/language_manager.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

namespace vendaro::shots {
namespace {

TEST(ShotWords, FindsEachWayALineCanBreakBadlyAndPassesGoodBreaks)
{
    struct Case {
        const char* what;
        // A break between words leaves its space at the line's end: "Electricity " and "Company"
        // read well, while "Singapor" and "e", with no space, are one word in two pieces.
        QStringList lines;
        QString fault; ///< empty where the lines read well
    };
    // Near pairs mark the edge of a rule. アフガニスタン has seven characters: six and one is a fault,
    // five and two is not. A Bengali vowel sign counts with its consonant, so য়েজ is two letters,
    // too few after a hyphen.
    const std::vector<Case> cases{
        {"a word broken", {"Singapor", "e"}, "a word broken in two"},
        {"a number alone", {u"Передайте устройство: Игрок"_qs, "2"}, "a number alone on a line"},
        {"a number parted from its word",
         {"Pass it on: Player ", "2 now"},
         "a number parted from the word before it"},
        {"one character alone", {u"アフガニスタ"_qs, u"ン"_qs}, "one character alone on a line"},
        {"a hyphen with two letters on its left",
         {"Hy-", "pothequer"},
         "a hyphen that leaves fewer than three letters on a side"},
        {"a hyphen with two letters on its right",
         {"Singapo-", "re"},
         "a hyphen that leaves fewer than three letters on a side"},
        {"a hyphen with two Bengali letters on its right, a vowel sign being part of one",
         {u"এয়ারও-"_qs, u"য়েজ"_qs},
         "a hyphen that leaves fewer than three letters on a side"},
        {"punctuation alone", {"Your turn", "!"}, "punctuation parted from its word"},
        {"a break between words", {"Electricity ", "Company"}, {}},
        {"a hyphen three letters a side", {u"Hypo-"_qs, u"théquer"_qs}, {}},
        {"Japanese between characters", {u"アフガニス"_qs, u"タン"_qs}, {}},
        {"a number with its word", {"Pass it on: ", "Player 2"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(faultOfLines(c.lines).toStdString(), c.fault.toStdString());
    }
    // A caption's own line break is no fault, unless the caption set it when it laid out its lines.
    EXPECT_EQ(faultOfLines({QString("Singapor") + QChar::LineSeparator, "e"}), QString());
    // The flag says that separators come from the layout, so the one after "Singapor" no longer
    // excuses the break.
    EXPECT_EQ(faultOfLines({QString("Singapor") + QChar::LineSeparator, "e"}, true),
              "a word broken in two");
}

TEST(ShotWords, FindsAHyphenThatTheLanguageWouldNotSet)
{
    struct Case {
        const char* what;
        QString words;
        int language;
        QStringList lines;
        QString fault; ///< empty where the hyphens are where the language puts them
    };
    // A zero-width joiner keeps Arabic letters in their joined shapes across a break. The hyphen
    // is a fault with or without it, as the two Arabic cases show.
    const QString zwj(u'\u200d');
    const QString none;
    const QString misplaced = "a hyphen where its language puts none";
    const QString arabic = "a hyphen in an Arabic word";
    // "Fra-" and "ncisco" leave three letters or more a side, so a letter count alone would pass
    // them. "Wash-" and "ington" come twice, right in English and wrong in Indonesian, which shows
    // that the language argument decides.
    const std::vector<Case> cases{
        {"inside a syllable",
         "Electricity Company",
         LanguageManager::ENGLISH,
         {"Electri-", "city Company"},
         misplaced},
        {"where the patterns part it",
         "Electricity Company",
         LanguageManager::ENGLISH,
         {"Elec-", "tricity Company"},
         none},
        {"English parts where Indonesian would not",
         "Washington",
         LanguageManager::ENGLISH,
         {"Wash-", "ington"},
         none},
        {"Indonesian parts where English would not",
         "Washington",
         LanguageManager::INDONECIAN,
         {"Wash-", "ington"},
         misplaced},
        {"French", "Francisco", LanguageManager::FRENCH, {"Fra-", "ncisco"}, misplaced},
        {"Russian, after a hyphen of the name's own",
         u"Сан-Франциско"_qs,
         LanguageManager::RUSSIAN,
         {u"Сан-Фра-"_qs, u"нциско"_qs},
         misplaced},
        {"a hyphen of the name's own",
         u"Сан-Франциско"_qs,
         LanguageManager::RUSSIAN,
         {u"Сан-"_qs, u"Франциско"_qs},
         none},
        {"a Latin name in a Russian text takes English patterns",
         u"Игрок Electricity"_qs,
         LanguageManager::RUSSIAN,
         {u"Игрок Elec-"_qs, "tricity"},
         none},
        {"Arabic, joined across",
         u"فرانسيسكو"_qs,
         LanguageManager::ARABIC,
         {u"فرانس"_qs + zwj + "-", zwj + u"يسكو"_qs},
         arabic},
        {"Arabic", u"الاستراحة"_qs, LanguageManager::ARABIC, {u"الاستر-"_qs, u"احة"_qs}, arabic},
        {"lines of other words are not judged",
         "Electricity",
         LanguageManager::ENGLISH,
         {"Electri-", "cal"},
         none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Works on a copy with a separator after each line but the last, so a hyphen to be judged
        // is followed by the separator and is not the string's last character.
        QStringList laid = c.lines;
        // As a text item lays out a caption's lines.
        for (qsizetype index = 0; index + 1 < laid.size(); ++index)
            laid[index] += QChar::LineSeparator;
        EXPECT_EQ(faultOfHyphens(laid, c.words, c.language).toStdString(), c.fault.toStdString());
    }
}

/// The faults that the check finds in one text item of the given QML.
QStringList faultsOf(const QByteArray& text)
{
    // Declared before the root object so that it is destroyed after it.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nItem { width: 400; height: 400\n" + text + "\n}", {});
    std::unique_ptr<QObject> root(component.create());
    EXPECT_TRUE(root) << component.errorString().toStdString();
    // A snippet that fails to load has already failed the test above; the empty list here only
    // avoids a null dereference and does not mean that the text is whole.
    return root ? brokenTexts(*qobject_cast<QQuickItem*>(root.get()), LanguageManager::ENGLISH)
                : QStringList{};
}

TEST(ShotWords, FindsATextCutShortOrRunningOutOfItsBox)
{
    // The word has no space to break at and is too wide for 60 pixels, so it must either be elided
    // or run out of its box.
    const QByteArray word = R"(text: "Extraordinarily"; font.pixelSize: 20; width: 60; height: 60)";
    EXPECT_EQ(faultsOf("Text { " + word + "; elide: Text.ElideRight }").size(), 1);
    // The shortens property on the item marks its eliding as intended, and the same text then
    // counts as no fault.
    EXPECT_TRUE(faultsOf("Text { " + word +
                         "; elide: Text.ElideRight; property bool shortens: "
                         "true }")
                    .isEmpty());
    const QStringList overflow = faultsOf("Text { " + word + "; wrapMode: Text.WordWrap }");
    ASSERT_EQ(overflow.size(), 1);
    EXPECT_TRUE(overflow.front().contains("wider than its box")) << overflow.front().toStdString();
    // The same word with the room it needs is whole.
    EXPECT_TRUE(faultsOf(R"(Text { text: "Extraordinarily"; font.pixelSize: 20; width: 300;
                                   wrapMode: Text.WordWrap })")
                    .isEmpty());
}

} // namespace
} // namespace vendaro::shots

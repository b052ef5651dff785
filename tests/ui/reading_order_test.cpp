#include "common/resource_manager.h"
#include "platform/language_manager.h"
#include "support/test_game.h"
#include "support/window/items.h"
#include "support/window/test_window.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace vendaro::test {
namespace {

/// Whether the banker's line, as the window shows it, reads from the right: Qt lays a text out in
/// the direction of its first strong letter outside an isolated name, as this finds it.
bool readsFromTheRight(TestWindow& window, Label& line, const QString& words, const QString& name)
{
    if (name.isEmpty())
        line.setText(words);
    else
        line.setText(words, name);
    line.show();
    window.settle();
    const QQuickItem* shown = findItem(window, "model", refer(line));
    EXPECT_TRUE(shown);
    return shown && shown->property("text").toString().isRightToLeft();
}

TEST(ReadingOrder, AnArabicSentenceReadsFromTheRightWhateverLetterBeginsIt)
{
    struct Case {
        int language;
        const char* words;
        const char* name;
        bool fromTheRight;
    };
    const Case cases[] = {
        // The turn line, which names the seat; a notice that only starts with a name; and one
        // with a number first.
        {LanguageManager::ARABIC, "Asha: حان دورك", "Asha", true},
        {LanguageManager::ARABIC, "computer1 – تم شراء ريو.", "", true},
        {LanguageManager::ARABIC, "Maximilian دفع الإيجار", "Maximilian", true},
        {LanguageManager::ARABIC, "500$ للبنك", "", true},
        // Without Arabic letters a line keeps its way, in Arabic too.
        {LanguageManager::ARABIC, "Board : world", "", false},
        {LanguageManager::ARABIC, "Asha", "Asha", false},
        // Elsewhere a sentence runs the way of its first letter.
        {LanguageManager::ENGLISH, "Asha bought دبي", "Asha", false},
        {LanguageManager::FRENCH, "Asha a acheté دبي", "", false},
        // But a sentence in Arabic reads from the right in every language, a chat message say.
        {LanguageManager::ENGLISH, "OK حان دورك الآن", "", true},
        {LanguageManager::RUSSIAN, "500$ للبنك", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        TestDevice device;
        device.settings.setInt(ResourceManager::SELECTED_LANGUAGE, c.language);
        device.engine.record.lanTagValue = c.language;
        TestWindow window(device, {360, 640});
        TestGame game(device, Mode::Local, 2);
        EXPECT_EQ(readsFromTheRight(window, game.view().lblBankerMessage,
                                    QString::fromUtf8(c.words), QString::fromUtf8(c.name)),
                  c.fromTheRight);
        EXPECT_EQ(window.warnings().join('\n').toStdString(), "");
    }
}

} // namespace
} // namespace vendaro::test

/*
 * Checks that captions are laid out no more often than needed, using the window's running count of
 * layouts. A test notes the count, shows something, lets the window settle and compares. One test
 * opens the same list twice, the other puts different lines into a chat bubble and also measures
 * the bubble against its text.
 */
#include "online/company_view.h"
#include "support/test_game.h"
#include "support/test_home.h"
#include "support/window/test_window.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace vendaro::test {
namespace {

TEST(Captions, ACaptionShownAgainWithTheSameWordsInTheSameBoxIsNotLaidOutAgain)
{
    TestDevice device;
    TestWindow window(device);
    storeGuestProfile(device);
    HomeView& home = openHome(device);
    Button& languages = home.menu.languageButton;
    ASSERT_TRUE(device.runUntil([&] { return languages.isUsable(); }));
    // The home screen's own captions must be laid out before the count is first read, or they
    // would be taken for the list's.
    window.settle();

    // The list of languages sets every name in its own script, and is built anew each time.
    for (int opening = 0; opening < 2; ++opening) {
        const int before = window.captionLayouts();
        ASSERT_TRUE(window.click(languages));
        ASSERT_TRUE(device.runUntil([&] { return home.LanguageSelectionPanel.isVisible(); }));
        window.settle();
        // The first opening must lay out more than ten captions, which proves that the count
        // works; the second must add none.
        if (opening == 0)
            EXPECT_GT(window.captionLayouts(), before + 10);
        else
            EXPECT_EQ(window.captionLayouts(), before) << "the names were laid out again";
        ASSERT_TRUE(window.click(home.LanguageSelectionPanel.closeButton));
        window.settle();
    }
    EXPECT_EQ(window.warnings().join('\n').toStdString(), "");
}

/// The first text inside the item.
QQuickItem* textIn(QQuickItem& item)
{
    // Searches depth first and counts the item itself, so the result may be the argument; null
    // means that there is no text below it.
    if (item.inherits("QQuickText"))
        return &item;
    for (QQuickItem* child : item.childItems())
        if (QQuickItem* text = textIn(*child))
            return text;
    return nullptr;
}

TEST(Captions, AChatBubbleLaysItsLineOutOnceAndGrowsToHoldIt)
{
    TestDevice device;
    TestWindow window(device);
    const TestGame game(device, Mode::Local, 2);
    window.settle();
    Button& bubble = game.scene().company.bubbles[seat2];
    // As the chat shortens them: on one line, on several, an emoji alone, another script.
    for (const auto& [line, several] :
         {std::pair{u"Shall we trade? I have been .."_qs, false},
          std::pair{u"WWWWWWWW WWWWWWWW WWWWWWWWW.."_qs, true}, std::pair{u"😀"_qs, false},
          std::pair{u"नमस्ते 😀"_qs, false}}) {
        SCOPED_TRACE(line.toStdString());
        const int before = window.captionLayouts();
        // Only warnings from this position on belong to the current line.
        const qsizetype seen = window.warnings().size();
        bubble.setText(line);
        bubble.show();
        window.settle();
        QQuickItem* shown = window.itemOf(bubble);
        ASSERT_TRUE(shown);
        QQuickItem* caption = textIn(*shown);
        ASSERT_TRUE(caption);
        EXPECT_EQ(caption->property("lineCount").toInt() > 1, several);
        EXPECT_FALSE(caption->property("truncated").toBool());
        // The bubble must be at least 20 taller than its text, however many lines that takes.
        EXPECT_GE(shown->height(), caption->property("contentHeight").toDouble() + 20);
        EXPECT_EQ(window.captionLayouts() - before, 1);
        EXPECT_EQ(window.warnings().sliced(seen).join('\n').toStdString(), "");
        // Hiding lets the next line start from a closed bubble, so that each one costs exactly one
        // layout.
        bubble.hide();
        window.settle();
    }
}

} // namespace
} // namespace vendaro::test

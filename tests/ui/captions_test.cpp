#include "online/company_view.h"
#include "support/test_game.h"
#include "support/test_home.h"
#include "support/window/test_window.h"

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
    window.settle();

    // The list of languages sets every name in its own script, and is built anew each time.
    for (int opening = 0; opening < 2; ++opening) {
        const int before = window.captionLayouts();
        ASSERT_TRUE(window.click(languages));
        ASSERT_TRUE(device.runUntil([&] { return home.LanguageSelectionPanel.isVisible(); }));
        window.settle();
        if (opening == 0)
            EXPECT_GT(window.captionLayouts(), before + 10);
        else
            EXPECT_EQ(window.captionLayouts(), before) << "the names were laid out again";
        ASSERT_TRUE(window.click(home.LanguageSelectionPanel.closeButton));
        window.settle();
    }
    EXPECT_EQ(window.warnings().join('\n').toStdString(), "");
}

} // namespace
} // namespace vendaro::test

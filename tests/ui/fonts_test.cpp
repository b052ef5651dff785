/*
 * Checks that Hindi, Bengali and Gujarati texts on the home screen are drawn in the font family of
 * their script and in the weight asked for. For each language a new device and window are set up,
 * the texts with letters of the script are gathered from the item tree, and the font in use is
 * compared with the request. Qt's messages are collected meanwhile and searched for complaints
 * about OpenType.
 */
#include "common/resource_manager.h"
#include "platform/language_manager.h"
#include "support/test_home.h"
#include "support/window/test_window.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace vendaro::test {
namespace {

// Kept outside the test because Qt takes a plain function as message handler, which cannot carry a
// reference to a local list.
QStringList complaints;

void collect(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& message)
{
    complaints.append(message);
}

/// Every text item under `item` whose text has a letter of the range.
void textsIn(QQuickItem* item, QChar first, QChar last, std::vector<QQuickItem*>& found)
{
    // An item without a text property yields an empty string and so fails the range test. One
    // letter is enough: "नमस्ते 😀" counts for U+0900 to U+097F by its first letter.
    const QString text = item->property("text").toString();
    if (item->inherits("QQuickText") &&
        std::ranges::any_of(text, [&](QChar letter) { return letter >= first && letter <= last; }))
        found.push_back(item);
    for (QQuickItem* child : item->childItems())
        textsIn(child, first, last, found);
}

TEST(Fonts, EachIndicScriptIsDrawnInItsOwnFamilyAndWeight)
{
    struct Case {
        int language;
        const char* family;
        char16_t first, last;
    };
    for (const auto& [language, family, first, last] : {
             Case{LanguageManager::HINDI, "Noto Sans Devanagari", u'\u0900', u'\u097f'},
             Case{LanguageManager::BENGALI, "Noto Sans Bengali", u'\u0980', u'\u09ff'},
             Case{LanguageManager::GUJARATI, "Noto Sans Gujarati", u'\u0a80', u'\u0aff'},
         }) {
        SCOPED_TRACE(family);
        complaints.clear();
        // The checks up to the handler's return are all EXPECT, since an ASSERT would leave the
        // function with `collect` still installed. The inner block ends the window and the device
        // before the handler is put back.
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        {
            TestDevice device;
            device.settings.setInt(ResourceManager::SELECTED_LANGUAGE, language);
            device.engine.record.lanTagValue = language;
            storeGuestProfile(device);
            TestWindow window(device, {360, 640});
            openHome(device);
            window.settle();
            window.grab();

            std::vector<QQuickItem*> texts;
            textsIn(window.window().contentItem(), first, last, texts);
            // Guards the loop below, which would pass without a word if no text were found.
            EXPECT_GT(texts.size(), 8U);
            for (QQuickItem* text : texts) {
                // `fontInfo` tells the font that was matched and `font` the one requested, so a
                // fallback shows up as another family or a lost bold.
                const QVariantMap shown = text->property("fontInfo").toMap();
                const bool bold = text->property("font").value<QFont>().bold();
                EXPECT_EQ(shown["family"].toString(), family)
                    << text->property("text").toString().toStdString();
                EXPECT_EQ(shown["bold"].toBool(), bold);
            }
        }
        qInstallMessageHandler(previous);
        EXPECT_FALSE(complaints.join('\n').contains("OpenType"))
            << complaints.join('\n').toStdString();
    }
}

} // namespace
} // namespace vendaro::test

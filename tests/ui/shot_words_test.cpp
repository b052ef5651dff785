#include "shots/words.h"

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
        QStringList lines;
        QString fault; ///< empty where the lines read well
    };
    const QString zwj(u'\u200d');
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
        {"a hyphen that parts joined Arabic letters",
         {u"فرانس-"_qs, u"يسكو"_qs},
         "a hyphen that parts joined letters"},
        {"punctuation alone", {"Your turn", "!"}, "punctuation parted from its word"},
        {"a break between words", {"Electricity ", "Company"}, {}},
        {"a hyphen three letters a side", {u"Hypo-"_qs, u"théquer"_qs}, {}},
        {"joined Arabic letters kept joined", {u"فرانس"_qs + zwj + "-", zwj + u"يسكو"_qs}, {}},
        {"Japanese between characters", {u"アフガニス"_qs, u"タン"_qs}, {}},
        {"a number with its word", {"Pass it on: ", "Player 2"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(faultOfLines(c.lines).toStdString(), c.fault.toStdString());
    }
    // A caption's own line break is no fault, unless the caption set it when it laid out its lines.
    EXPECT_EQ(faultOfLines({QString("Singapor") + QChar::LineSeparator, "e"}), QString());
    EXPECT_EQ(faultOfLines({QString("Singapor") + QChar::LineSeparator, "e"}, true),
              "a word broken in two");
}

/// The faults that the check finds in one text item of the given QML.
QStringList faultsOf(const QByteArray& text)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nItem { width: 400; height: 400\n" + text + "\n}", {});
    std::unique_ptr<QObject> root(component.create());
    EXPECT_TRUE(root) << component.errorString().toStdString();
    return root ? brokenTexts(*qobject_cast<QQuickItem*>(root.get())) : QStringList{};
}

TEST(ShotWords, FindsATextCutShortOrRunningOutOfItsBox)
{
    const QByteArray word = R"(text: "Extraordinarily"; font.pixelSize: 20; width: 60; height: 60)";
    EXPECT_EQ(faultsOf("Text { " + word + "; elide: Text.ElideRight }").size(), 1);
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

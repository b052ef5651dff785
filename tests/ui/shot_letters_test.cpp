#include "shots/letters.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <memory>

namespace vendaro::shots {
namespace {

/// Serves "image://half/": a picture clear in its top half and filled in its bottom half.
class HalfFilled : public QQuickImageProvider {
public:
    HalfFilled() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString&, QSize* size, const QSize& requested) override
    {
        QImage image(requested.isValid() ? requested : QSize(10, 10), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        for (int y = image.height() / 2; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(200, 0, 0));
        *size = image.size();
        return image;
    }
};

/// A window that shows one piece of QML on white, in an item 400 by 300 at the scene's origin.
class Scene {
public:
    explicit Scene(const QByteArray& content)
    {
        engine_.addImageProvider("half", new HalfFilled); // the engine owns it
        component_.setData("import QtQuick\nItem { width: 400; height: 300\n" + content + "\n}",
                           {});
        root_.reset(qobject_cast<QQuickItem*>(component_.create()));
        EXPECT_TRUE(root_) << component_.errorString().toStdString();
        window_.setColor(Qt::white);
        window_.resize(400, 300);
        if (root_)
            root_->setParentItem(window_.contentItem());
    }

    QQuickItem& root() { return *root_; }

    QQuickItem& find(const char* name) { return *root_->findChild<QQuickItem*>(name); }

    /// The smallest box around every pixel that is not white.
    QRect drawnInk()
    {
        window_.show();
        const QImage picture = window_.grabWindow();
        QRect ink;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qGray(picture.pixel(x, y)) < 200)
                    ink |= QRect(x, y, 1, 1);
        return ink;
    }

private:
    QQmlEngine engine_;
    QQmlComponent component_{&engine_};
    QQuickWindow window_;
    std::unique_ptr<QQuickItem> root_;
};

TEST(ShotLetters, FindsTheLettersOfATextWhereTheItemDrawsThem)
{
    // Lines closer than their height, which push the last line's foot out of the box; padding;
    // alignment to each side; wrapped lines; a scaled parent.
    const std::vector<const char*> texts{
        R"(Text { text: "Beijing"; font.pixelSize: 30; y: 20; width: 200; height: 30;
                  lineHeight: 0.8; verticalAlignment: Text.AlignVCenter;
                  horizontalAlignment: Text.AlignHCenter })",
        R"(Text { text: "Sydney Tokyo Jaipur"; font.pixelSize: 24; x: 30; y: 10; width: 150;
                  height: 120; wrapMode: Text.WordWrap; lineHeight: 0.7; topPadding: 12;
                  leftPadding: 9; horizontalAlignment: Text.AlignRight;
                  verticalAlignment: Text.AlignBottom })",
        R"(Item { x: 100; y: 50; scale: 0.5; transformOrigin: Item.TopLeft
                  Text { text: "Quay"; font.pixelSize: 40; font.bold: true; x: 20; width: 160;
                         height: 40; horizontalAlignment: Text.AlignHCenter } })",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Scene scene(text);
        const std::vector<QQuickItem*> items = [&] {
            std::vector<QQuickItem*> found;
            for (QQuickItem* item : scene.root().findChildren<QQuickItem*>())
                if (item->inherits("QQuickText"))
                    found.push_back(item);
            return found;
        }();
        ASSERT_EQ(items.size(), 1u);
        QRectF found;
        for (const QRectF& box : inkOf(*items.front()))
            found |= box;
        const QRect drawn = scene.drawnInk();
        // Edges within a pixel and a half: glyphs are drawn smoothed and on whole pixels.
        constexpr double near = 1.5;
        EXPECT_NEAR(found.left(), drawn.left(), near);
        EXPECT_NEAR(found.top(), drawn.top(), near);
        EXPECT_NEAR(found.right(), drawn.right() + 1, near);
        EXPECT_NEAR(found.bottom(), drawn.bottom() + 1, near);
    }
}

TEST(ShotLetters, FindsLettersThatAnItemDrawnAfterThemCoversInPart)
{
    // A text whose descenders reach below its box, as on a square of the board, and what follows.
    const QByteArray name = R"(Text { text: "Beijing"; font.pixelSize: 20; width: 100; height: 20;
                                      lineHeight: 0.8; verticalAlignment: Text.AlignVCenter })";
    struct Case {
        const char* what;
        QByteArray after;
        bool covered;
    };
    const std::vector<Case> cases{
        {"a card below the box, over the feet", "Rectangle { y: 20; width: 100; height: 60 }",
         true},
        {"a picture's filled half over the feet",
         R"(Image { y: -10; width: 100; height: 60; sourceSize: Qt.size(100, 60);
                    source: "image://half/x" })",
         true},
        {"a picture's clear half over the feet",
         R"(Image { y: 0; width: 100; height: 60; sourceSize: Qt.size(100, 60);
                    source: "image://half/x" })",
         false},
        {"a card lower down", "Rectangle { y: 30; width: 100; height: 60 }", false},
        {"a card that hides the whole text", "Rectangle { width: 120; height: 40 }", false},
        {"a card seen through", "Rectangle { y: 20; width: 100; height: 60; color: '#30ffffff' }",
         false},
        {"a card stacked below", "Rectangle { y: 20; z: -1; width: 100; height: 60 }", false},
        {"a card cut away by its clip",
         "Item { y: 30; width: 100; height: 60; clip: true; Rectangle { y: -10; width: 100; "
         "height: 60 } }",
         false},
        {"a round corner beside the letters",
         "Rectangle { x: 80; y: 12; width: 40; height: 40; radius: 20 }", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene(name + "\n" + c.after);
        const QStringList faults = coveredTexts(scene.root());
        EXPECT_EQ(faults.size(), c.covered ? 1 : 0) << faults.join('\n').toStdString();
    }
    // The same card drawn first is the text's background.
    Scene background("Rectangle { y: 20; width: 100; height: 60 }\n" + name);
    EXPECT_TRUE(coveredTexts(background.root()).isEmpty());
}

TEST(ShotLetters, FindsTextsDrawnBelowTheSmallestSize)
{
    // Ten pixels of the scene at the least: the item's own size times every scale above it.
    struct Case {
        QByteArray text;
        bool small;
    };
    const std::vector<Case> cases{
        {R"(Text { text: "$1400"; font.pixelSize: 9 })", true},
        {R"(Text { text: "$1400"; font.pixelSize: 10 })", false},
        {R"(Item { scale: 0.5; Text { text: "Mon"; font.pixelSize: 16 } })", true},
        {R"(Item { scale: 0.5; Text { text: "Mon"; font.pixelSize: 20 } })", false},
        {R"(Text { text: "Mon"; font.pixelSize: 8; visible: false })", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        Scene scene(c.text);
        EXPECT_EQ(smallTexts(scene.root(), 10).size(), c.small ? 1 : 0);
    }
}

TEST(ShotLetters, FindsAShortNameShortenedInALine)
{
    // A line that names a player, as a caption that keeps the words whole shows it.
    const auto line = [](const QString& name, const QString& shown) {
        return QString(R"(Text { property bool naming: true; property string name: "%1";
                                 property string shownName: "%2"; text: shownName + " a vous" })")
            .arg(name, shown)
            .toUtf8();
    };
    struct Case {
        QString name;
        QString shown;
        bool shortened;
    };
    const std::vector<Case> cases{
        {"Joueur 2", u"\u2068Joue\u2026\u2069"_qs, true},
        {"Joueur 2", u"\u2068Joueur 2\u2069"_qs, false},
        {"twelve chars", u"\u2068twel\u2026\u2069"_qs, true},
        {"thirteen char", u"\u2068thir\u2026\u2069"_qs, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        Scene scene(line(c.name, c.shown));
        EXPECT_EQ(shortenedNames(scene.root()).size(), c.shortened ? 1 : 0);
    }
}

} // namespace
} // namespace vendaro::shots

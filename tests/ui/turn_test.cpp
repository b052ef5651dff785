#include "support/test_game.h"
#include "support/window/test_window.h"

#include "app/window/sprite_provider.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QThread>

#include <gtest/gtest.h>

namespace vendaro::test {
namespace {

/// Serves the game's sprites, and lists those that the main loop had to draw itself.
class WatchedSprites : public QQuickImageProvider {
public:
    WatchedSprites() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override
    {
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            drawnOnMainLoop.append(id);
        return sprites_.requestImage(id, size, requestedSize);
    }

    QStringList drawnOnMainLoop; // only touched on the main thread

private:
    SpriteProvider sprites_;
};

TEST(Window, ATurnIsPlayedWithThePointer)
{
    TestDevice device;
    TestWindow window(device, {360, 640});
    TestGame game(device, Mode::Computer, 2);
    GameView& screen = game.screen();

    game.loadDie(4);
    ASSERT_TRUE(window.click(game.view().seats[seat1].die.diceBtn));
    device.run(2);
    ASSERT_TRUE(screen.buyPanel.shown());
    window.click(game.view().squares[1].button); // under the card's scrim
    EXPECT_EQ(screen.buyPanel.facts.name.text(), "Rome");

    ASSERT_TRUE(window.click(screen.buyPanel.buyButton));
    EXPECT_EQ(game.board()[4].owner, seat1);
    EXPECT_FALSE(window.click(screen.doneButton));
    device.run(4.6);
    ASSERT_TRUE(window.click(screen.doneButton));
    EXPECT_EQ(game.onTurn(), seat2);

    window.pressEscape();
    device.step();
    ASSERT_TRUE(window.click(screen.ExitPanel.noButton));
    EXPECT_FALSE(screen.ExitPanel.shown());
    EXPECT_EQ(window.warnings().join('\n').toStdString(), "");
}

// The banker's line shows the pawn of the seat on turn. Each pawn is drawn while the board is
// built, so that a turn's end finds the next one ready instead of drawing it on the spot.
TEST(Window, ATurnsEndFindsTheNextPawnDrawn)
{
    TestDevice device;
    TestWindow window(device, {360, 640});
    TestGame game(device, Mode::Local, 4);
    window.grab(); // every picture in place
    QQmlEngine& qml = *qmlEngine(&window.window());
    auto* sprites = new WatchedSprites; // the engine owns it
    qml.removeImageProvider("sprite");
    qml.addImageProvider("sprite", sprites);

    for (Seat next : {seat2, seat3, seat4}) {
        game.landOn(TaxableProperties::START);
        ASSERT_TRUE(device.runUntil([&] { return game.screen().doneButton.isUsable(); }, 30));
        window.grab();
        sprites->drawnOnMainLoop.clear();
        ASSERT_TRUE(window.click(game.screen().doneButton));
        window.grab();
        ASSERT_EQ(game.onTurn(), next);
        EXPECT_EQ(sprites->drawnOnMainLoop.join('\n').toStdString(), "");
    }
    EXPECT_EQ(window.warnings().join('\n').toStdString(), "");
}

} // namespace
} // namespace vendaro::test

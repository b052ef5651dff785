#include "common/resource_manager.h"
#include "game_screen/bankruptcy.h"
#include "platform/desktop/desktop_stand_ins.h"
#include "platform/device.h"
#include "platform/language_manager.h"
#include "platform/system_overlay.h"
#include "support/test_game.h"
#include "support/window/items.h"
#include "support/window/test_window.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace vendaro::test {
namespace {

using namespace TaxableProperties;

constexpr int usaBoard = 2;
constexpr Square lasVegas = 14;
constexpr Square sanFrancisco = 22;

QRectF onScreen(const QQuickItem& item)
{
    return item.mapRectToScene({0, 0, item.width(), item.height()});
}

/// The whole pixels of the window that lie inside the item.
QRect pixelsOf(const QQuickItem& item)
{
    const QRectF area = onScreen(item);
    return QRect(QPoint(std::ceil(area.left()), std::ceil(area.top())),
                 QPoint(std::floor(area.right()) - 1, std::floor(area.bottom()) - 1));
}

/// The visible pictures of `sprite` under `root`.
void findPictures(QQuickItem& root, const QString& sprite, std::vector<QQuickItem*>& found)
{
    if (!root.isVisible())
        return;
    if (root.property("sprite").toString() == sprite)
        found.push_back(&root);
    for (QQuickItem* child : root.childItems())
        findPictures(*child, sprite, found);
}

/// How far apart two pictures of the same place are, in the largest step of one colour channel.
int largestDifference(const QImage& one, const QImage& other)
{
    int largest = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const QColor a = one.pixelColor(x, y);
            const QColor b = other.pixelColor(x, y);
            largest = std::max({largest, std::abs(a.red() - b.red()),
                                std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
        }
    return largest;
}

struct Setting {
    int language;
    bool withBanner;
    const char* name;
};

/// With the desktop's stand-ins, whose banner is a placeholder.
DeviceOptions withBanners()
{
    DeviceOptions options;
    options.replaceServices = [](Engine& engine) {
        provideDesktopStandIns(engine, engine.instance<Device>().dataFolder());
    };
    return options;
}

/// A device whose language is set before its game starts.
TestDevice& speaking(TestDevice& device, int language)
{
    device.settings.setInt(ResourceManager::SELECTED_LANGUAGE, language);
    device.engine.record.lanTagValue = language;
    return device;
}

class Marks : public testing::TestWithParam<Setting> {
protected:
    void TearDown() override { EXPECT_EQ(window.warnings().join('\n').toStdString(), ""); }

    QImage nameOf(const QImage& shot, Square square) const
    {
        const QQuickItem* name = window.itemOf(game.view().squares[square].name);
        EXPECT_TRUE(name);
        return name ? shot.copy(pixelsOf(*name)) : QImage();
    }

    TestDevice device{withBanners()};
    TestWindow window{device, {360, 640}};
    TestGame game{speaking(device, GetParam().language), Mode::Local, 3, usaBoard};
};

TEST_P(Marks, AMarkedCityKeepsItsNameAsItWasAndShowsItsMarkBelowIt)
{
    // Names of one line and of two, mortgaged and sold out, a row of houses under one of them.
    const std::vector<Square> mortgaged = {2, sanFrancisco};
    const std::vector<Square> soldOut = {lasVegas, 15, 16};
    game.give(seat1, {2, sanFrancisco, 24});
    game.give(seat3, {lasVegas, 11});
    game.give(seat3, {15, 16}, 2);
    // A banner shrinks the board, which gives a name more of its square.
    device.instance<SystemOverlay>().bottomBanner.setShown(GetParam().withBanner);
    const QImage unmarked = window.grab();

    for (Square square : mortgaged)
        game.mortgage(square);
    game.setMoney(seat3, -1);
    device.instance<Bankruptcy>().takeOutOfPlay(seat3);
    const QImage marked = window.grab();

    const auto expectMarked = [&](Square square, const QString& sprite) {
        SCOPED_TRACE(testing::Message() << "square " << square);
        const SquareView& view = game.view().squares[square];
        EXPECT_EQ(largestDifference(nameOf(unmarked, square), nameOf(marked, square)), 0);

        std::vector<QQuickItem*> pictures;
        QQuickItem* tile = window.itemOf(view.button);
        ASSERT_TRUE(tile);
        findPictures(*tile, sprite, pictures);
        ASSERT_EQ(pictures.size(), 1u);
        const QRectF mark = onScreen(*pictures[0]);
        const QRectF name = onScreen(*window.itemOf(view.name));
        EXPECT_GE(mark.top(), name.bottom());
        EXPECT_TRUE(onScreen(*tile).contains(mark));
        // Small as it may be, large enough to be made out, and mostly clear of the owner marker.
        EXPECT_GE(mark.height(), 9);
        QQuickItem* marker = findItem(*window.window().contentItem(), "view", refer(view.marker));
        ASSERT_TRUE(marker);
        EXPECT_GE(onScreen(*marker).top() - mark.top(), mark.height() * 0.6);
    };
    for (Square square : mortgaged)
        expectMarked(square, "Sprites/chain");
    for (Square square : soldOut)
        expectMarked(square, "Sprites/sold_out");

    // Under a panel that offers other squares, a marked city is darkened whole like the rest.
    game.landOn(START);
    ASSERT_TRUE(game.panels().actionBar.mortgage.button.isUsable());
    ASSERT_TRUE(window.click(game.panels().actionBar.mortgage.button));
    const QImage offering = window.grab();
    EXPECT_GT(largestDifference(nameOf(unmarked, sanFrancisco), nameOf(offering, sanFrancisco)),
              64);
    EXPECT_GT(largestDifference(nameOf(unmarked, lasVegas), nameOf(offering, lasVegas)), 64);
    // An offered city keeps its name as it was, inside the frame that points it out.
    const auto inside = [](const QImage& name) {
        return name.copy(name.rect().adjusted(3, 3, -3, 0));
    };
    EXPECT_EQ(largestDifference(inside(nameOf(unmarked, 24)), inside(nameOf(offering, 24))), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, Marks,
    testing::Values(Setting{LanguageManager::ENGLISH, false, "English"},
                    Setting{LanguageManager::RUSSIAN, false, "Russian"},
                    Setting{LanguageManager::ENGLISH, true, "EnglishWithABanner"},
                    Setting{LanguageManager::ARABIC, true, "ArabicWithABanner"}),
    [](const auto& setting) { return std::string(setting.param.name); });

} // namespace
} // namespace vendaro::test

/*
 * Measures the real screens in a window: what overlaps, what stays inside its frame and whether
 * each text can be read. A test sets up a game or the home screen, lets the window settle, finds
 * the items that stand for given widgets and compares their rectangles in scene coordinates. The
 * Layout tests run at two window sizes over a device with a placeholder banner. The TextSize tests
 * use the small window and go through the languages of the menu, with and without the banner,
 * because both change the room that a text has.
 */
#include "board/animations.h"
#include "board/palette.h"
#include "common/board_tables.h"
#include "common/resource_manager.h"
#include "platform/desktop/desktop_stand_ins.h"
#include "platform/device.h"
#include "platform/language_manager.h"
#include "platform/system_overlay.h"
#include "shots/letters.h"
#include "support/test_game.h"
#include "support/test_home.h"
#include "support/window/items.h"
#include "support/window/test_window.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace vendaro::test {
namespace {

/// What a WhileShown or a Reveal has built for the widget.
QQuickItem* contentOf(const TestWindow& window, const Widget& widget)
{
    // Looks for an item tied to the widget by its `widget` property first and by `model` second,
    // then returns what that loader holds. The result is null both when there is no loader and
    // when it has built nothing.
    QQuickItem* loader = findItem(window, "widget", refer(widget));
    if (!loader)
        loader = findItem(window, "model", refer(widget));
    return loader ? loader->property("item").value<QQuickItem*>() : nullptr;
}

QRectF onScreen(const QQuickItem* item)
{
    // Mapping to the scene includes every scale on the way up. A missing item gives an empty
    // rectangle, which callers have to rule out before they trust a comparison.
    return item ? item->mapRectToScene({0, 0, item->width(), item->height()}) : QRectF();
}

/// Two rectangles that share more than a hairline.
bool overlap(const QRectF& one, const QRectF& other)
{
    // Both lose a pixel on each side, so up to two pixels in common are let pass. Spans 0 to 100
    // and 98 to 200 become 1 to 99 and 99 to 199 and do not meet; from 97 on they would.
    return one.adjusted(1, 1, -1, -1).intersects(other.adjusted(1, 1, -1, -1));
}

std::string describe(const QRectF& rect)
{
    return QString("(%1, %2, %3 x %4)")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .toStdString();
}

/// With the desktop's stand-ins, whose banner is a placeholder.
DeviceOptions withBanners()
{
    DeviceOptions options;
    options.replaceServices = [](Engine& engine) {
        provideDesktopStandIns(engine, engine.instance<Device>().dataFolder());
    };
    return options;
}

// Gives each test a device and a window of the parameter's size. The window is declared last
// because it is built over the device, and so it also goes first. The warnings are compared in
// TearDown, while the window is still open.
class Layout : public testing::TestWithParam<QSize> {
protected:
    void TearDown() override { EXPECT_EQ(window.warnings().join('\n').toStdString(), ""); }

    TestDevice device{withBanners()};
    TestWindow window{device, GetParam()};
};

TEST_P(Layout, TheHintsOfTheActionBarClearTheSeatsAndABanner)
{
    const TestGame game(device, Mode::Local, 2);
    ActionBarView& bar = game.panels().actionBar;
    const std::array actions = {&bar.build, &bar.sell, &bar.mortgage, &bar.redeem, &bar.trade};
    // All five hints are shown together, so that a single layout serves to check each of them.
    for (ActionView* action : actions) {
        action->button.setInteractable(true);
        action->chatBubble.show();
    }
    Panel& banner = device.instance<SystemOverlay>().bottomBanner;
    const QRectF screen({}, window.window().size());

    for (const bool withBanner : {false, true}) {
        SCOPED_TRACE(withBanner ? "with a banner" : "without a banner");
        banner.setShown(withBanner);
        window.settle();
        // Rebuilt on each pass, as the banner may move the seats and the buttons.
        std::vector<QRectF> taken;
        if (withBanner) {
            const QQuickItem* strip = findItem(window, "view", refer(banner));
            ASSERT_TRUE(strip);
            // The item found is a loader; the banner's own area is the first child of what it has
            // loaded.
            strip = strip->property("item").value<QQuickItem*>();
            ASSERT_TRUE(strip && !strip->childItems().isEmpty());
            taken.push_back(onScreen(strip->childItems().first()));
        }
        // A seat that is not in play takes no room and must not count as an obstacle.
        for (const SeatView& seat : game.view().seats.all())
            if (seat.shown())
                taken.push_back(onScreen(findItem(window, "view", refer(seat))));
        for (const ActionView* action : actions)
            taken.push_back(onScreen(window.itemOf(action->button)));

        for (const ActionView* action : actions) {
            const QRectF hint = onScreen(contentOf(window, action->chatBubble));
            // A hint that was not built would give an empty rectangle, with nothing to measure, so
            // it ends the test here.
            ASSERT_FALSE(hint.isEmpty()) << action->path().toStdString();
            EXPECT_TRUE(screen.contains(hint)) << describe(hint);
            for (const QRectF& other : taken)
                EXPECT_FALSE(overlap(hint, other)) << describe(hint) << " over " << describe(other);
        }
    }
}

TEST_P(Layout, AnAmountFloatsUpAtATopSeatWithoutReachingTheLogo)
{
    const TestGame game(device, Mode::Local, 2);
    Label& amount = game.view().seats[seat2].floatingAmount;
    amount.setText("$140");
    amount.show();
    amount.animate(Animation::FloatingAmount);
    window.settle();
    const QRectF logo = onScreen(findItem(window, "sprite", "Sprites/logo"));
    const QRectF back = onScreen(window.itemOf(game.screen().backButton));
    ASSERT_FALSE(logo.isEmpty());

    // Sixty samples 20 ms apart follow the amount for at least 1.2 seconds of real time. qWait
    // keeps the event loop running, so the window can go on moving between samples.
    for (int sample = 0; sample < 60; ++sample) {
        // The bubble is the one child of what the WhileShown has built.
        const QQuickItem* built = contentOf(window, amount);
        ASSERT_TRUE(built && !built->childItems().isEmpty());
        const QRectF bubble = onScreen(built->childItems().first());
        EXPECT_FALSE(overlap(bubble, logo)) << describe(bubble) << " over " << describe(logo);
        EXPECT_FALSE(overlap(bubble, back)) << describe(bubble) << " over " << describe(back);
        QTest::qWait(20);
    }
}

TEST_P(Layout, TheDailyBonusMessageClearsTheModeButtons)
{
    storeGuestProfile(device);
    const HomeView& home = openHome(device);
    Label& message = homeScene(device).extras.dailyBonus.dailyBonusDisplayText;
    message.setText("You can claim your reward!");
    message.show();
    window.settle();

    // The bubble's rectangle must not be empty, or it would overlap neither button and prove
    // nothing.
    const QRectF bubble = onScreen(contentOf(window, message));
    ASSERT_FALSE(bubble.isEmpty());
    for (const Button* mode : {&home.menu.ComputerMode, &home.menu.MultiPlayerOfflineMode}) {
        const QRectF button = onScreen(window.itemOf(*mode));
        EXPECT_FALSE(overlap(bubble, button)) << describe(bubble) << " over " << describe(button);
    }
}

TEST_P(Layout, TheFlagListOpensWithTheChosenFlagInTheMiddle)
{
    storeGuestProfile(device);
    HomeView& home = openHome(device);
    ASSERT_TRUE(device.runUntil([&] { return home.menu.profileButton.isUsable(); }));
    ASSERT_TRUE(window.click(home.menu.profileButton));
    window.settle();
    const ProfileEditorView& editor = home.EditUserProfilePanel;
    // A flag in the first rows could not be scrolled to the middle, so the test needs a marked
    // flag further down the list.
    ASSERT_GT(editor.markedFlag(), 8);

    QQuickItem* flag = window.itemOf(editor.flags[editor.markedFlag()]);
    ASSERT_TRUE(flag);
    const QRectF shown = onScreen(flag);
    QQuickItem* grid = flag;
    // Climbs from the flag to the grid view around it, whose rectangle is the visible part of the
    // list; null means that no ancestor is one.
    while (grid && !grid->inherits("QQuickGridView"))
        grid = grid->parentItem();
    ASSERT_TRUE(grid);
    const QRectF list = onScreen(grid);
    EXPECT_TRUE(list.contains(shown)) << describe(shown) << " outside " << describe(list);
    // The centre may be off by a sixth of the list's height, for example 100 in a list 600 high,
    // since rows do not always fall exactly in the middle.
    EXPECT_NEAR(shown.center().y(), list.center().y(), list.height() / 6);
}

void findTexts(QQuickItem& root, std::vector<QQuickItem*>& found)
{
    // A hidden item ends the search of its whole branch, so texts on closed panels are left out.
    // Opacity is not looked at: a fully transparent text still counts.
    if (!root.isVisible())
        return;
    if (root.inherits("QQuickText") && !root.property("text").toString().isEmpty())
        found.push_back(&root);
    for (QQuickItem* child : root.childItems())
        findTexts(*child, found);
}

/// The smallest text that reads at arm's length, in pixels of the canvas.
constexpr int smallestReadable = 20;

/// The size at which a text is drawn, in pixels of the canvas.
int drawnSize(const QQuickItem& text)
{
    // Read from `fontInfo`, so it is the size in use after any fitting, before the item's scale is
    // applied. A missing value becomes 0 and fails the size checks.
    return text.property("fontInfo").value<QJSValue>().property("pixelSize").toInt();
}

TEST_P(Layout, TheTurnLineKeepsTheStartOfTheNameAndAllItsOtherWords)
{
    struct Case {
        const char* name;
        const char* rest;
    };
    const Case cases[] = {
        {"Asha", " is waiting for Trade response... "},
        {"Maximilian Alexander", " is waiting for Trade response... "},
        {"Екатерина", " ждёт ответа на предложение... "},
        {"Maximilian Alexander", " attend une réponse à son offre... "},
    };
    TestGame game(device, Mode::Local, 2);
    Label& message = game.view().lblBankerMessage;
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        const QString rest = QString::fromUtf8(c.rest);
        SCOPED_TRACE((name + rest).toStdString());
        game.view().seats[seat1].name.setText(name);
        // The name is passed a second time to tell which part of the line may be shortened.
        message.setText(name + rest, name); // as the game names the seat on turn
        message.show();
        window.settle();
        std::vector<QQuickItem*> texts;
        findTexts(*window.window().contentItem(), texts);
        // The line is found by its other words, without the blanks at the ends, so finding it
        // already proves that none of those words was lost.
        const auto line = std::ranges::find_if(texts, [&](const QQuickItem* text) {
            return text->property("text").toString().contains(rest.trimmed());
        });
        ASSERT_NE(line, texts.end());
        const QString shown = (*line)->property("text").toString();
        // Three letters of the name are enough: "Maximilian Alexander" may shrink to a start such
        // as "Max".
        EXPECT_TRUE(shown.contains(name.left(3))) << shown.toStdString();
        EXPECT_FALSE((*line)->property("truncated").toBool()) << shown.toStdString();
        // Both sizes are in pixels of the canvas, so the same limit holds for either window.
        EXPECT_GE(drawnSize(**line), smallestReadable);
    }
}

TEST_P(Layout, AnOwnerMarkerNamesItsOwnerByItsPawn)
{
    // A yellow owner on a yellow pair, with another seat's pawn standing on the square.
    TestGame game(device, Mode::Local, 4);
    game.give(seat2, {8});
    game.place(seat1, 8);
    window.settle();
    const QRectF square = onScreen(window.itemOf(game.view().squares[8].button));

    // Counts a seat's pawn pictures by whether their centre lies on square 8. This takes in pawns
    // standing there as well as the one in the owner's marker.
    const auto pawnsOn = [&](Seat seat) {
        std::vector<QQuickItem*> pictures;
        findItems(*window.window().contentItem(), "sprite", palette::tokenSprite(seat), pictures);
        return std::ranges::count_if(pictures, [&](const QQuickItem* picture) {
            return square.contains(onScreen(picture).center());
        });
    };
    // Seat 2 is there only through its marker and seat 1 only through its standing pawn, so each
    // must be found once.
    EXPECT_EQ(pawnsOn(seat2), 1);
    EXPECT_EQ(pawnsOn(seat1), 1);

    // The marker's pawn stays on its square, off the board's frame, on every side of the board.
    for (const Square corner : {2, 9, 15, 22}) {
        game.give(seat3, {corner});
        window.settle();
        QQuickItem* pill = findItem(window, "view", refer(game.view().squares[corner].marker));
        ASSERT_TRUE(pill);
        // The search starts at the marker and not at the window, so a pawn of the same seat
        // elsewhere on the board cannot be taken for it.
        QQuickItem* pawn = findItem(*pill, "sprite", palette::tokenSprite(seat3));
        ASSERT_TRUE(pawn);
        const QRectF tile = onScreen(window.itemOf(game.view().squares[corner].button));
        EXPECT_TRUE(tile.contains(onScreen(pawn)))
            << describe(onScreen(pawn)) << " off " << describe(tile);
    }
}

/// Holds every text under `root` to the smallest readable size in pixels of the window, however
/// the screen is scaled, lets it be drawn no narrower than seven tenths of its letters' width, and
/// lets a text end in an ellipsis only once it has taken two lines.
void expectReadable(const TestWindow& window, QQuickItem& root)
{
    // The canvas is 720 wide: a window of 360 asks for 20 * 360 / 720 = 10 pixels, one of 1080 for
    // 30.
    const double smallest = smallestReadable * window.window().width() / 720.0;
    std::vector<QQuickItem*> texts;
    findTexts(root, texts);
    for (const QQuickItem* text : texts) {
        SCOPED_TRACE(text->property("text").toString().toStdString());
        // The size is the letters' height; a caption may draw them narrower, down to 70%.
        const QRectF drawn = text->mapRectToScene(QRectF(0, 0, 100, 100));
        // A square of 100 is mapped to the scene to read the scale in each direction. If it comes
        // out 35 wide and 50 high, the scale is 0.5 and the letters have 35 / 50 = 0.7 of their
        // width, which is just allowed. The small allowances absorb rounding.
        const double scale = drawn.height() / 100;
        EXPECT_GE(drawnSize(*text) * scale, smallest - 0.01);
        EXPECT_GE(drawn.width() / drawn.height(), 0.7 - 1e-9);
        if (text->property("truncated").toBool()) {
            EXPECT_EQ(text->property("lineCount").toInt(), 2);
        }
    }
}

/// Runs `check` in the ten languages of the menu, with and without a bottom banner.
void inEveryLanguage(TestDevice& device, const std::function<void(bool)>& check)
{
    // Counts on the menu's language numbers running from 0 to GUJARATI without a gap. The language
    // is written to both the settings and the engine's record before `check` runs, and the device
    // is shared by all passes, so `check` has to build its screen anew to be measured in the new
    // language.
    for (int language = 0; language <= LanguageManager::GUJARATI; ++language) {
        SCOPED_TRACE(language);
        device.settings.setInt(ResourceManager::SELECTED_LANGUAGE, language);
        device.engine.record.lanTagValue = language;
        for (const bool withBanner : {false, true}) {
            SCOPED_TRACE(withBanner ? "with a banner" : "without a banner");
            device.instance<SystemOverlay>().bottomBanner.setShown(withBanner);
            check(withBanner);
        }
    }
}

TEST(TextSize, EverySquareShowsItsNameAndPriceWholeAtTheSmallestReadableSizeOrAbove)
{
    TestDevice device{withBanners()};
    TestWindow window(device, {360, 640});
    Panel& banner = device.instance<SystemOverlay>().bottomBanner;
    inEveryLanguage(device, [&](bool withBanner) {
        for (int board = 0; board < boardCount; ++board) {
            const TestGame game(device, Mode::Local, 2, board);
            // Set again once the game stands, so that the layout measured has the banner asked
            // for, whatever building the game did to it.
            banner.setShown(withBanner);
            window.settle();
            for (const SquareView& square : game.view().squares.all()) {
                QQuickItem* tile = window.itemOf(square.button);
                // A tile without texts would satisfy expectReadable, so the name must be found
                // first. A failure here leaves only this call of the lambda, and the remaining
                // languages are still checked.
                ASSERT_TRUE(findItem(*tile, "model", refer(square.name)));
                expectReadable(window, *tile);
                // Nor does its picture or a card of the square cover the foot of a letter.
                EXPECT_EQ(shots::coveredTexts(*tile).join('\n').toStdString(), "");
            }
        }
    });
    EXPECT_EQ(window.warnings().join('\n').toStdString(), "");
}

TEST(TextSize, NoFlagCaptionShrinksBelowTheSmallestReadableSize)
{
    for (int language = 0; language <= LanguageManager::GUJARATI; ++language) {
        for (const bool withBanner : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "language " << language << (withBanner ? " with a banner" : ""));
            // Each language and banner state gets its own device and window, so the home screen is
            // opened afresh and no list from an earlier pass is measured.
            TestDevice device{withBanners()};
            device.settings.setInt(ResourceManager::SELECTED_LANGUAGE, language);
            device.engine.record.lanTagValue = language;
            TestWindow window(device, {360, 640});
            storeGuestProfile(device);
            HomeView& home = openHome(device);
            device.instance<SystemOverlay>().bottomBanner.setShown(withBanner);
            ASSERT_TRUE(device.runUntil([&] { return home.menu.profileButton.isUsable(); }));
            ASSERT_TRUE(window.click(home.menu.profileButton));
            window.settle();
            // The first flag serves as the way into the tree; the grid that holds them all is
            // found among its ancestors.
            QQuickItem* grid = window.itemOf(home.EditUserProfilePanel.flags[0]);
            while (grid && !grid->inherits("QQuickGridView"))
                grid = grid->parentItem();
            ASSERT_TRUE(grid);
            // Every flag at once, not only those in view.
            grid->setProperty("cacheBuffer", 1000000);
            // A grid view builds the items of its cache buffer bit by bit, so the window must
            // settle again before the texts are gathered.
            window.settle();
            expectReadable(window, *grid);
            EXPECT_EQ(window.warnings().join('\n').toStdString(), "");
        }
    }
}

// Runs each Layout test once per size and names the run after it, such as 360x640. Test names may
// hold only letters, digits and underscores, which is why an x joins the numbers.
INSTANTIATE_TEST_SUITE_P(
    BothSizes, Layout, testing::Values(QSize(360, 640), QSize(1080, 1920)), [](const auto& size) {
        return QString("%1x%2").arg(size.param.width()).arg(size.param.height()).toStdString();
    });

} // namespace
} // namespace vendaro::test

/*
 * Shows a device's engine in a real QML window and drives it with synthetic mouse and key events.
 * A widget is found on screen through the visible item whose `model` property points to it. Before
 * a click, a drag or a picture, the window settles, so that panels still being built are finished.
 * QML errors, font messages and waits that ran out are gathered as warnings instead of stopping
 * the test.
 */
#include "support/window/test_window.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace vendaro::test {
namespace {

QQuickItem* findItem(QQuickItem& item, const QObject* widget)
{
    // An invisible item ends the search of its whole branch, so a widget inside a closed panel is
    // not found.
    if (!item.isVisible())
        return nullptr;
    if (item.property("model").value<QObject*>() == widget)
        return &item;
    for (QQuickItem* child : item.childItems())
        if (QQuickItem* found = findItem(*child, widget))
            return found;
    return nullptr;
}

bool awaitsPicture(const QQuickItem& item)
{
    constexpr int loading = 2; // Image.Loading
    // The image class is private to Qt, so it is recognised by name and its status read as a
    // number.
    return (item.inherits("QQuickImage") && item.property("status").toInt() == loading) ||
           std::ranges::any_of(item.childItems(),
                               [](const QQuickItem* child) { return awaitsPicture(*child); });
}

/// The windows that are open, which hear of a text shaped in a family that lacks its script.
std::vector<QStringList*> listeners;
QtMessageHandler formerHandler = nullptr;

// The handler serves the whole process and a message does not name its window, so all open windows
// record it. It is then passed on as usual.
void hearFonts(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains("OpenType support missing"))
        for (QStringList* warnings : listeners)
            warnings->append(message);
    formerHandler(type, context, message);
}

QPoint pointIn(const QQuickItem& item, double across)
{
    return item.mapToScene({item.width() * across, item.height() / 2}).toPoint();
}

} // namespace

TestWindow::TestWindow(TestDevice& device, QSize size)
{
    window_.emplace(device.engine);
    // Only the first window installs the handler. A second installation would return `hearFonts`
    // itself as the former handler, and it would then call itself without end.
    if (listeners.empty())
        formerHandler = qInstallMessageHandler(hearFonts);
    listeners.push_back(&fontWarnings_);
    QObject::connect(&window_->qml(), &QQmlEngine::warnings,
                     [this](const QList<QQmlError>& errors) {
                         for (const QQmlError& error : errors)
                             warnings_.append(error.toString());
                     });
    window().resize(size);
    window().requestActivate();
    if (!QTest::qWaitForWindowExposed(&window()))
        warnings_.append("The window did not appear");
}

TestWindow::~TestWindow()
{
    if (!window_)
        return;
    // Reports only what closing adds; earlier warnings are left for the test to look at.
    const qsizetype seen = warnings_.size();
    close();
    if (warnings_.size() > seen)
        ADD_FAILURE() << "As the window closed:\n"
                      << warnings_.sliced(seen).join('\n').toStdString();
}

// Qt 6.4's software renderer frees a texture only in the frame after its picture has gone, so a
// window that ended with pictures in it would leak them.
void TestWindow::close()
{
    if (!window_)
        return;
    window_->engine().onSceneChanged(nullptr);
    qDeleteAll(window().contentItem()->childItems());
    // Objects marked for later deletion wait for an event loop, which does not run here, so their
    // deletion is forced.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window().releaseResources();
    // The image is thrown away: grabbing serves to render the one further frame, now without
    // items.
    window().grabWindow();
    window_.reset(); // the QML engine and whatever it still holds, which may complain too
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Done last, so that font messages during the closing are still heard.
    std::erase(listeners, &fontWarnings_);
    if (listeners.empty())
        qInstallMessageHandler(formerHandler);
}

QQuickItem* TestWindow::itemOf(const Widget& widget) const
{
    return findItem(*window().contentItem(), &widget);
}

// True means that a visible item was found and the click sent, not that the widget acted on it.
bool TestWindow::click(const Widget& widget)
{
    settle();
    const QQuickItem* item = itemOf(widget);
    if (item)
        QTest::mouseClick(&window(), Qt::LeftButton, {}, pointIn(*item, 0.5));
    return item != nullptr;
}

bool TestWindow::drag(const Widget& widget, double from, double to)
{
    constexpr int moves = 10;
    settle();
    const QQuickItem* item = itemOf(widget);
    if (!item)
        return false;
    const QPoint start = pointIn(*item, from);
    const QPoint end = pointIn(*item, to);
    QTest::mousePress(&window(), Qt::LeftButton, {}, start);
    // Goes in ten even steps: from x 100 to 200 it passes 110, 120 and so on. Multiplying before
    // dividing puts the last move exactly on `end`.
    for (int move = 1; move <= moves; ++move)
        QTest::mouseMove(&window(), start + (end - start) * move / moves, 1);
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, end);
    return true;
}

// The keys are sent to the window, not to a widget, so the field meant to receive them must have
// the focus already.
void TestWindow::type(const QString& text)
{
    for (QChar character : text)
        QTest::sendKeyEvent(QTest::Click, &window(), Qt::Key_unknown, QString(character), {});
}

void TestWindow::pressEscape()
{
    QTest::keyClick(&window(), Qt::Key_Escape);
}

void TestWindow::settle()
{
    // Short waits, because a busy machine may spend a long one on a single frame.
    constexpr int rounds = 10;
    constexpr int millisecondsEach = 25;
    window_->syncLanguage();
    const QQmlIncubationController& incubation = *window_->qml().incubationController();
    waitFor([&] { return incubation.incubatingObjectCount() == 0; }, "A panel");
    for (int round = 0; round < rounds; ++round)
        QTest::qWait(millisecondsEach);
}

// Running out of time adds a warning and lets the caller go on.
void TestWindow::waitFor(const std::function<bool()>& isReady, const QString& what)
{
    constexpr int patienceMilliseconds = 30'000;
    if (!QTest::qWaitFor(isReady, patienceMilliseconds))
        warnings_.append(what + " never became ready");
}

QImage TestWindow::grab()
{
    settle();
    // Waited for after settling, because a panel that has just been built may only then start to
    // load its pictures.
    waitFor([this] { return !awaitsPicture(*window().contentItem()); }, "A picture");
    return window().grabWindow();
}

} // namespace vendaro::test

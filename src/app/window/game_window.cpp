/*
 * Joins the engine to a Qt Quick window in both directions. The constructor loads the QML with the
 * shell as its one link to the game, then listens to the window and the application. Scene changes
 * flow from the engine through a callback into the shell, while input and window state flow back
 * to the engine.
 */
#include "app/window/game_window.h"

#include "app/window/sprite_provider.h"
#include "engine/scene.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace vendaro {

GameWindow::GameWindow(Engine& engine) : engine_(engine), shell_(engine)
{
    qml_.addImageProvider("sprite", new SpriteProvider); // the QML engine owns it
    qml_.setIncubationController(&incubation_);
    qml_.addImportPath(":/ui");
    // Set before loading, so that the root object has its shell from the start.
    qml_.setInitialProperties({{"shell", QVariant::fromValue(&shell_)}});
    qml_.load(QUrl("qrc:/ui/Vendaro/Main.qml"));
    window_ = qobject_cast<QQuickWindow*>(qml_.rootObjects().value(0));
    if (!window_)
        qFatal("The game's window cannot be made; a Qt Quick module may be missing.");

    constexpr int iconSize = 128;
    window_->setIcon(QPixmap::fromImage(renderSprite("Sprites/app_icon", {iconSize, iconSize})));
    window_->installEventFilter(this);
    connect(window_, &QWindow::windowStateChanged, this, &GameWindow::reportApplicationState);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            &GameWindow::reportApplicationState);

    // The language is brought up to date first, so the new scene is not shown with the captions of
    // the old one.
    engine_.onSceneChanged = [this](Scene* scene) {
        syncLanguage();
        shell_.setScene(scene);
    };
    // A scene loaded before this window existed did not reach the callback, so it is fetched here.
    syncLanguage();
    shell_.setScene(engine_.scene());
}

// The engine outlives this object, and the window lives on until qml_ is destroyed, so neither may
// keep a way to call back.
GameWindow::~GameWindow()
{
    engine_.onSceneChanged = nullptr;
    window_->disconnect(this);
    window_->removeEventFilter(this);
}

void GameWindow::syncLanguage()
{
    shell_.setFontLanguage(engine_.record.lanTagValue);
    if (const Scene* scene = engine_.scene())
        shell_.setLanguage(scene->captionLanguage(engine_.record));
}

bool GameWindow::eventFilter(QObject* /*watched*/, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::TouchBegin || type == QEvent::KeyPress)
        engine_.touch();
    // The event is only observed: false lets it go on to the window.
    return false;
}

void GameWindow::reportApplicationState()
{
    // Reads both states afresh, so either signal may come first. Losing focus alone does not pause
    // the game.
    const Qt::ApplicationState state = QGuiApplication::applicationState();
    engine_.setPaused(state == Qt::ApplicationSuspended ||
                      window_->windowStates().testFlag(Qt::WindowMinimized));
    engine_.setFocused(state == Qt::ApplicationActive);
}

} // namespace vendaro

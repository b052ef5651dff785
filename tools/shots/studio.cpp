#include "studio.h"

#include "common/resource_manager.h"
#include "engine/scene.h"
#include "letters.h"
#include "platform/system_overlay.h"
#include "words.h"

#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>

namespace vendaro::shots {

Studio::Studio(const QDir& folder, int language, QSize size, const test::DeviceOptions& options)
    : device(options), window(device, size), folder_(folder)
{
    device.settings.setInt(ResourceManager::SELECTED_LANGUAGE, language);
    device.engine.record.lanTagValue = language;
}

void Studio::shoot(const QString& name)
{
    raiseBanner();
    if (!window.grab().save(folder_.filePath(name + ".png")))
        failures_.append("cannot save " + name);
    readTexts(name);
}

void Studio::shoot(const QString& name, const Widget& subject)
{
    if (!device.runUntil([&subject] { return subject.isVisible(); }))
        failures_.append(name + ": " + subject.path() + " never showed");
    shoot(name);
}

void Studio::click(const Control& control)
{
    if (!device.runUntil([&control] { return control.isUsable(); }) || !window.click(control))
        failures_.append(control.path() + " cannot be clicked");
}

QStringList Studio::failures()
{
    window.close();
    return failures_ + window.warnings() + window.fontWarnings();
}

} // namespace vendaro::shots

namespace vendaro::shots {

void Studio::raiseBanner()
{
    // Only the game gives up room to the banner: elsewhere it lies over the foot of the screen.
    const Scene* scene = device.engine.scene();
    SystemOverlay* overlay = device.engine.find<SystemOverlay>();
    if (withBanner && overlay && scene && scene->objectName() == "game")
        overlay->bottomBanner.show();
}

void Studio::readTexts(const QString& name)
{
    // The captions are set in the language of the scene's captions, which is the player's choice
    // but for a screen that shows another one, such as the choice of languages itself.
    const Scene* scene = device.engine.scene();
    const int language =
        scene ? scene->captionLanguage(device.engine.record) : device.engine.record.lanTagValue;
    QQuickItem& root = *window.window().contentItem();
    for (const QString& fault : brokenTexts(root, language))
        failures_.append(name + ": " + fault);
    for (const QString& fault :
         coveredTexts(root) + shortenedNames(root) + smallTexts(root, smallestText()))
        failures_.append(name + ": " + fault);
}

double Studio::smallestText()
{
    // The theme's smallest size is in pixels of the canvas, raised to make up for a shrunk game
    // screen; on the window it is that many pixels of the canvas at the canvas's own scale.
    QQmlExpression smallest(qmlContext(&window.window()), &window.window(),
                            "Math.floor(Theme.textSmallest * Theme.sceneScale) * canvas.scale");
    const double size = smallest.evaluate().toDouble();
    if (smallest.hasError())
        failures_.append("cannot read the smallest size: " + smallest.error().toString());
    return size;
}

} // namespace vendaro::shots

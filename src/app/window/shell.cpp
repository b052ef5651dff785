/*
 * Answers what QML asks of the application by looking it up in the engine at each call, and passes
 * the back key and close requests on.
 */
#include "app/window/shell.h"

#include "engine/scene.h"
#include "home/idle_view.h"
#include "platform/language_manager.h"
#include "platform/system_overlay.h"

#include <QTextBoundaryFinder>

namespace vendaro {

QObject* Shell::idleView() const
{
    return engine_.find<IdleView>();
}

QObject* Shell::systemOverlay() const
{
    return engine_.find<SystemOverlay>();
}

bool Shell::readsRightToLeft() const
{
    return language() == LanguageManager::ARABIC;
}

QString Shell::text(int language, const QString& key) const
{
    return engine_.instance<LanguageManager>().getLanguageCode(language, key.toStdString());
}

int Shell::characters(const QString& text) const
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    // Each step finds the end of one character, and -1 ends the loop. An "e" with a combining
    // accent has its boundary at 2 and counts once; empty text gives 0.
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

void Shell::pressBackKey()
{
    // A full-screen advert takes the key, as it would on a phone.
    SystemOverlay* overlay = engine_.find<SystemOverlay>();
    // The game gets the key only if there is no overlay or its close button does not take the
    // press.
    if (!overlay || !overlay->fullScreenAd.close.press())
        engine_.pressBackKey();
}

void Shell::requestClose()
{
    if (Scene* scene = engine_.scene())
        scene->onCloseRequested(engine_);
    else
        engine_.quit();
}

} // namespace vendaro

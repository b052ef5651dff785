#include "app/window/shell.h"

#include "engine/scene.h"
#include "platform/language_manager.h"

namespace vendaro {

QString Shell::text(int language, const QString& key) const
{
    return engine_.instance<LanguageManager>().getLanguageCode(language, key.toStdString());
}

void Shell::pressBackKey()
{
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

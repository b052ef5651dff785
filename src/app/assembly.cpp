#include "app/assembly.h"

#include "engine/engine.h"
#include "platform/language_manager.h"

namespace vendaro {

void assembleGame(Engine& engine)
{
    engine.provide<LanguageManager>();
}

} // namespace vendaro

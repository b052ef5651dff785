#pragma once

#include <QString>

namespace vendaro {

class Config;
class Engine;

/// Gives the engine the desktop form of every outside service. `dataFolder` must exist.
void provideDesktopPlatform(Engine& engine, const Config& config, const QString& dataFolder);

} // namespace vendaro

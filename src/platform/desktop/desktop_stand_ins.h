#pragma once

#include <QString>

namespace vendaro {

class Engine;

/// Gives the engine what stands in for a phone's advert network, sign-in, back-end and share
/// sheet. The engine must have its Config and Settings already.
void provideDesktopStandIns(Engine& engine, const QString& dataFolder);

} // namespace vendaro

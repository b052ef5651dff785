#pragma once

namespace vendaro {

class Engine;

/// Puts the game together on an engine that has its platform: what lasts for the whole run, and the
/// scenes. The caller loads the first scene.
void assembleGame(Engine& engine);

} // namespace vendaro

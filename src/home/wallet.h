#pragma once

namespace vendaro {

class Engine;

/// The coin balance. One that is absent or cannot be read counts as 0.
int getMetaData(Engine& engine);
void setMetaData(Engine& engine, int balance);

/// Adds a reward to the balance, saves it at once, and tells the game server, again and again
/// until it has heard. It needs no scene, so nothing that the player does next can lose the
/// reward.
void creditEarnedCoins(Engine& engine, int amount);

} // namespace vendaro

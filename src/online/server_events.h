#pragma once

#include "protocol/events.h"

namespace vendaro {

class Engine;

/// Hands a checked event to the controller that it concerns. An event for a screen that is not
/// showing is dropped.
void dispatchServerEvent(Engine& engine, const protocol::Event& event);

} // namespace vendaro

#pragma once

#include "home/home_scene.h"
#include "support/test_device.h"

namespace vendaro::test {

/// Stores what a player has who has logged in as a guest before.
void storeGuestProfile(TestDevice& device, const QString& name = "Asha", int coins = 50000);

/// The home scene that the device is showing.
inline HomeScene& homeScene(TestDevice& device)
{
    return static_cast<HomeScene&>(*device.engine.scene());
}

/// Loads the home scene and lets its first frame pass.
inline HomeView& openHome(TestDevice& device)
{
    device.open(SceneId::InitialScene);
    return homeScene(device).home;
}

} // namespace vendaro::test

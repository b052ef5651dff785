/*
 * Writes a returning guest's name, picture and flag into the settings, and the coins through
 * `setMetaData`, so that the home scene can be opened afterwards.
 */
#include "support/test_home.h"

#include "common/resource_manager.h"
#include "home/wallet.h"

namespace vendaro::test {

void storeGuestProfile(TestDevice& device, const QString& name, int coins)
{
    using namespace ResourceManager;
    auto& settings = device.instance<Settings>();
    settings.setInt(ISFIRSTLAUNCH, 1);
    settings.setString(USERNAME, name);
    settings.setString(PLAYERIMAGE, "usr2");
    settings.setString(PLAYERCOUNTRYFLAG, "India");
    setMetaData(device.engine, coins);
}

} // namespace vendaro::test

/*
 * Keeps the coin balance in the settings as the Base64 form of its decimal digits, and hands
 * rewards on to the coin credits.
 */
#include "home/wallet.h"

#include "common/resource_manager.h"
#include "engine/engine.h"
#include "home/coin_credits.h"
#include "platform/settings.h"

namespace vendaro {

using namespace ResourceManager;

int getMetaData(Engine& engine)
{
    const QString stored = engine.instance<Settings>().getString(METADATA);
    // A balance of 250 is stored as "MjUw"; toInt gives 0 when the decoded text is not a number.
    return QByteArray::fromBase64(stored.toLatin1()).toInt();
}

void setMetaData(Engine& engine, int balance)
{
    engine.instance<Settings>().setString(METADATA, QByteArray::number(balance).toBase64());
}

void creditEarnedCoins(Engine& engine, int amount)
{
    engine.instance<CoinCredits>().earn(amount);
}

} // namespace vendaro

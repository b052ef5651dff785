#include "home/wallet.h"

#include "common/resource_manager.h"
#include "engine/engine.h"
#include "home/profile.h"
#include "home/server_api.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "protocol/text.h"

#include <limits>

namespace vendaro {

using namespace ResourceManager;

int getMetaData(Engine& engine)
{
    const QString stored = engine.instance<Settings>().getString(METADATA);
    return QByteArray::fromBase64(stored.toLatin1()).toInt();
}

void setMetaData(Engine& engine, int balance)
{
    engine.instance<Settings>().setString(METADATA, QByteArray::number(balance).toBase64());
}

void creditEarnedCoins(Engine& engine, int amount)
{
    Settings& settings = engine.instance<Settings>();
    const qint64 balance = qint64{getMetaData(engine)} + amount;
    setMetaData(engine, int(std::min<qint64>(balance, std::numeric_limits<int>::max())));
    settings.flush();

    protocol::UpdatePlayer update{.playerId = settings.getString(PLAYERDB_ID).toStdString(),
                                  .meta = protocol::encodeMeta(amount)};
    if (Profile* profile = engine.find<Profile>())
        profile->setPlayerInfoApi(update);
    else if (engine.instance<Device>().isNetworkReachable())
        sendApiRequest(engine, update, [](const auto& /*answer*/) {});
}

} // namespace vendaro

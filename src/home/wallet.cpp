#include "home/wallet.h"

#include "common/resource_manager.h"
#include "engine/engine.h"
#include "platform/config.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/settings.h"
#include "protocol/http_requests.h"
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
    if (!engine.instance<Device>().isNetworkReachable())
        return;

    const protocol::HttpRequest update = protocol::encodeApiRequest(
        protocol::UpdatePlayer{.playerId = settings.getString(PLAYERDB_ID).toStdString(),
                               .meta = protocol::encodeMeta(amount)});
    engine.instance<HttpClient>().send(
        {.method = update.method.c_str(),
         .url = engine.instance<Config>().text("serverUrl") + update.target.c_str(),
         .contentType = update.contentType.c_str(),
         .body = update.body.c_str()},
        [](const HttpResponse&) {});
}

} // namespace vendaro

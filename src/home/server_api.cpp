/*
 * Carries protocol requests to the game server over HTTP and brings back either its response or
 * nothing. The free function does the sending and needs only the engine; ServerApi adds the
 * player's ids and the logging of answers that could not be decoded.
 */
#include "home/server_api.h"

#include "platform/config.h"
#include "platform/device.h"
#include "platform/http.h"

#include <QLoggingCategory>

namespace vendaro {
namespace {

// Playing without a server is no fault, so this is quiet unless QT_LOGGING_RULES asks for it.
Q_LOGGING_CATEGORY(log, "vendaro.api", QtWarningMsg)

} // namespace

void sendApiRequest(Engine& engine, const protocol::ApiRequest& request, ApiHandler handler)
{
    const protocol::HttpRequest wire = protocol::encodeApiRequest(request);
    // Address and target are joined with nothing between them, so one slash at the end of the
    // configured address is dropped.
    QString base = engine.instance<Config>().text("serverUrl");
    if (base.endsWith('/'))
        base.chop(1);

    engine.instance<HttpClient>().send(
        {.method = QByteArray::fromStdString(wire.method),
         .url = base + QString::fromStdString(wire.target),
         .contentType = QByteArray::fromStdString(wire.contentType),
         .body = QByteArray::fromStdString(wire.body)},
        [handler = std::move(handler)](const HttpResponse& response) {
            // Status 0 means that no answer came. Any other status, an error such as 404 included,
            // is handed on for the decoder to judge.
            if (response.status != 0)
                return handler(
                    protocol::HttpResponse{response.status, response.body.toStdString()});
            qCInfo(log) << "The game server did not answer:" << response.error;
            handler(std::nullopt);
        });
}

// Read afresh at each call, so an account id that has changed since goes out with the next
// request.
protocol::PlayerIdentification ServerApi::identification() const
{
    return {.deviceId = getDeviceUnique_Id().toStdString(),
            .facebookId = settings().getString(ResourceManager::FACEBOOK_ID).toStdString(),
            .appleId = settings().getString(ResourceManager::APPLE_USER_KEY).toStdString()};
}

QString ServerApi::getDeviceUnique_Id() const
{
    return device().uniqueIdentifier();
}

void ServerApi::logInvalid(const protocol::Failure& failure)
{
    // A warning, so it appears by default, unlike the note about a server that did not answer.
    qCWarning(log) << "Invalid response from the game server:"
                   << QString::fromStdString(failure.message);
}

} // namespace vendaro

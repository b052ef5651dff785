/*
 * Answers from the build's settings and the log. Handlers go through after(0, ...) instead of
 * being called directly, which keeps the interface's promise that they run later.
 */
#include "platform/desktop/desktop_backend.h"

#include "platform/config.h"

#include <QDebug>

namespace vendaro {

void DesktopBackend::checkDependencies(std::function<void(bool)> handler)
{
    after(0, [handler] { handler(true); });
}

void DesktopBackend::logEvent(const QString& name, const QString& parameter, const QVariant& value)
{
    qInfo().noquote() << "Analytics event" << name + ':' << parameter << '=' << value.toString();
}

void DesktopBackend::subscribeToPushToken(TextHandler handler)
{
    // With no token configured, the handler is not called at all.
    if (const QString token = config().text("pushToken"); !token.isEmpty())
        after(0, [handler, token] { handler(token); });
}

void DesktopBackend::readOnce(const QString& path, std::function<void(const Snapshot&)> handler)
{
    // This is the whole database. Another path yields an undefined value, which toObject() turns
    // into an empty object, so the handler gets an empty snapshot and not std::nullopt.
    const QJsonObject database{
        {"VersionManagement", QJsonObject{{"DelayTime", config().number("idleSeconds")}}}};
    after(0, [handler, children = database[path].toObject()] { handler(children); });
}

} // namespace vendaro

#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace vendaro {

/// Analytics, push messages and remote settings. Handlers run later, on the main loop.
class Backend {
public:
    using TextHandler = std::function<void(const QString&)>;

    /// The children of the path that was read, or nothing if it could not be.
    using Snapshot = std::optional<QJsonObject>;

    virtual ~Backend() = default;

    virtual void checkDependencies(std::function<void(bool available)> handler) = 0;

    virtual void enableAnalytics() = 0;
    virtual void logEvent(const QString& name, const QString& parameter, const QVariant& value) = 0;

    /// A new subscriber is told the present token, if there is one. It is a secret: never log it.
    virtual void subscribeToPushToken(TextHandler handler) = 0;

    /// The handler is given the sender of each message.
    virtual void subscribeToPushMessages(TextHandler handler) = 0;

    virtual void setDatabaseUrl(const QString& url) = 0;

    /// Calls `handler` exactly once.
    virtual void readOnce(const QString& path, std::function<void(const Snapshot&)> handler) = 0;
};

} // namespace vendaro

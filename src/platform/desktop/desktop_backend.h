#pragma once

#include "platform/backend.h"
#include "platform/controller.h"

namespace vendaro {

/// A back-end that connects to nothing: the remote idle time and the push token are settings of
/// the build, analytics events go to the log, and no message ever comes.
class DesktopBackend : public Backend, public Controller {
public:
    using Controller::Controller;

    void checkDependencies(std::function<void(bool available)> handler) override;
    void enableAnalytics() override {}
    void logEvent(const QString& name, const QString& parameter, const QVariant& value) override;
    void subscribeToPushToken(TextHandler handler) override;
    void subscribeToPushMessages(TextHandler /*handler*/) override {}
    void setDatabaseUrl(const QString& /*url*/) override {}
    void readOnce(const QString& path, std::function<void(const Snapshot&)> handler) override;
};

} // namespace vendaro

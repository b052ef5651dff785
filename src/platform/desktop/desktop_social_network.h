#pragma once

#include "platform/controller.h"
#include "platform/social_network.h"

namespace vendaro {

/// Connects to nothing: it signs in as the account named in the settings of the build, and
/// remembers that. Without such an account it is not offered.
class DesktopSocialNetwork : public SocialNetwork, public Controller {
public:
    using Controller::Controller;

    bool isOffered() const override;
    bool isInitialized() const override { return isInitialized_; }
    void initialize(std::function<void()> done, std::function<void(bool)> onGameShown) override;
    void activateApp() override {}
    bool isLoggedIn() const override;
    void logIn(const QStringList& permissions, std::function<void(const QString&)> done) override;
    void logOut() override;
    void get(const QString& path, std::function<void(const QJsonObject&)> handler) override;

private:
    QString accountId() const;

    bool isInitialized_ = false;
};

} // namespace vendaro

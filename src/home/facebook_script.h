#pragma once

#include "home/extras_host.h"
#include "platform/controller.h"

#include <QJsonObject>

namespace vendaro {

class SocialNetwork;
struct SocialAccountView;

/// Signs the player in and out through the social network, and stores that account's id, first
/// name and picture address as the player's. It shows the right sign-in buttons by itself.
class FacebookScript : public Controller {
public:
    FacebookScript(Engine& engine, SocialAccountView& view, ExtrasHost host);

private:
    void update() override;

    void InitCallback();
    void FacebookLogin();
    void AuthCallback(const QString& error);
    void FacebookLogout();
    void requestProfile();
    void graphCallback(const QJsonObject& profile);
    void getProfileUrl(const QString& userId);
    void showButtons(bool isLoggedIn);
    void closeSettings();
    SocialNetwork& network() const;

    SocialAccountView& view_;
    ExtrasHost host_;
    Slot<FacebookScript> slot_{engine(), *this};
};

} // namespace vendaro

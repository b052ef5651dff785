#include "platform/desktop/desktop_social_network.h"

#include "platform/config.h"

namespace vendaro {
namespace {

constexpr std::string_view loggedInAccountKey = "socialNetworkAccount";

} // namespace

QString DesktopSocialNetwork::accountId() const
{
    return config().text("socialAccountId");
}

bool DesktopSocialNetwork::isOffered() const
{
    return !accountId().isEmpty();
}

void DesktopSocialNetwork::initialize(std::function<void()> done,
                                      std::function<void(bool)> /*onGameShown*/)
{
    isInitialized_ = true;
    after(0, std::move(done));
}

bool DesktopSocialNetwork::isLoggedIn() const
{
    return isOffered() && settings().getString(loggedInAccountKey) == accountId();
}

void DesktopSocialNetwork::logIn(const QStringList& /*permissions*/,
                                 std::function<void(const QString&)> done)
{
    after(0, [this, done] {
        settings().setString(loggedInAccountKey, accountId());
        done(isOffered() ? QString() : "No account is set");
    });
}

void DesktopSocialNetwork::logOut()
{
    settings().remove(loggedInAccountKey);
}

void DesktopSocialNetwork::get(const QString& path, std::function<void(const QJsonObject&)> handler)
{
    after(0, [this, path, handler] {
        QJsonObject profile;
        if (isLoggedIn() && path.section('?', 0, 0) == "/me") {
            profile.insert("id", accountId());
            if (const QString name = config().text("socialAccountName"); !name.isEmpty())
                profile.insert("first_name", name);
        }
        handler(profile);
    });
}

} // namespace vendaro

#pragma once

#include <QJsonObject>
#include <QStringList>

#include <functional>

namespace vendaro {

/// Sign-in through a social network. Handlers run later, on the main loop.
class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    /// Whether a player can sign in at all on this device.
    virtual bool isOffered() const = 0;

    virtual bool isInitialized() const = 0;

    /// `onGameShown` is told whenever the network's own screens cover or uncover the game.
    virtual void initialize(std::function<void()> done, std::function<void(bool)> onGameShown) = 0;
    virtual void activateApp() = 0;

    /// A login outlasts the application.
    virtual bool isLoggedIn() const = 0;

    /// `done` is given the reason for a failure, or an empty text.
    virtual void logIn(const QStringList& permissions,
                       std::function<void(const QString& error)> done) = 0;
    virtual void logOut() = 0;

    /// Asks the network about the player. A failure answers with no members.
    virtual void get(const QString& path, std::function<void(const QJsonObject&)> handler) = 0;
};

/// Sign-in with an Apple account. This base class is a platform that does not offer it.
class AppleSignIn {
public:
    virtual ~AppleSignIn() = default;

    virtual bool isOffered() const { return false; }

    /// Delivers the callbacks that are pending.
    virtual void update() {}
};

} // namespace vendaro

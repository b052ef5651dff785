#pragma once

#include <QDateTime>
#include <QString>

namespace vendaro {

/// The machine that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    /// The folder for everything that the game stores.
    virtual QString dataFolder() const = 0;

    /// A random identifier that stays the same for a data folder. It is a secret: never log it.
    virtual QString uniqueIdentifier() const = 0;

    /// In lower case.
    virtual QString platformName() const = 0;
    virtual QString applicationVersion() const = 0;

    /// What the device's clock says, which its owner may set at will.
    virtual QDateTime now() const = 0;

    /// Also true when the system cannot tell, or when the game server is on this machine.
    virtual bool isNetworkReachable() const = 0;

    /// The share of the window's height that an on-screen keyboard covers; 0 without one.
    virtual double keyboardShare() const = 0;

    /// Shows a web page in the player's browser.
    virtual void openUrl(const QString& url) = 0;

    virtual void vibrate(int milliseconds) = 0;
    virtual void cancelVibration() = 0;
    virtual void keepScreenOn() = 0;
};

} // namespace vendaro

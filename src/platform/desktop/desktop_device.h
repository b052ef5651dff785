#pragma once

#include "platform/device.h"

namespace vendaro {

class Settings;

/// A desktop computer. It has nothing that vibrates, and leaves its screen saver to its user.
class DesktopDevice : public Device {
public:
    DesktopDevice(QString dataFolder, const QString& serverUrl, Settings& settings);

    QString dataFolder() const override { return dataFolder_; }
    QString uniqueIdentifier() const override { return identifier_; }
    QString platformName() const override;
    QString applicationVersion() const override;
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    bool isNetworkReachable() const override;
    double keyboardShare() const override;
    void openUrl(const QString& url) override;
    void vibrate(int /*milliseconds*/) override {}
    void cancelVibration() override {}
    void keepScreenOn() override {}

private:
    QString dataFolder_;
    QString identifier_;
    bool isServerLocal_;
};

} // namespace vendaro

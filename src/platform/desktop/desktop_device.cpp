/*
 * Answers questions about the computer the game runs on. The identifier and whether the server is
 * local are settled once, in the constructor, while the network and the keyboard are looked at
 * afresh in each call.
 */
#include "platform/desktop/desktop_device.h"

#include "platform/settings.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QHostAddress>
#include <QInputMethod>
#include <QNetworkInformation>
#include <QUrl>
#include <QUuid>
#include <QWindow>

namespace vendaro {
namespace {

// Makes an identifier on first use and stores it, so later runs with the same settings get the
// same one.
QString storedIdentifier(Settings& settings)
{
    constexpr std::string_view key = "deviceUniqueIdentifier";
    if (settings.getString(key).isEmpty())
        settings.setString(key, QUuid::createUuid().toString(QUuid::Id128));
    return settings.getString(key);
}

bool isOnThisMachine(const QString& url)
{
    const QString host = QUrl(url).host();
    return host == "localhost" || QHostAddress(host).isLoopback();
}

} // namespace

DesktopDevice::DesktopDevice(QString dataFolder, const QString& serverUrl, Settings& settings)
    : dataFolder_(std::move(dataFolder)), identifier_(storedIdentifier(settings)),
      isServerLocal_(isOnThisMachine(serverUrl))
{
    // A local server is reached without a network, so the information is loaded only for a remote
    // one.
    if (!isServerLocal_)
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
}

QString DesktopDevice::platformName() const
{
    return QSysInfo::kernelType();
}

QString DesktopDevice::applicationVersion() const
{
    return QCoreApplication::applicationVersion();
}

bool DesktopDevice::isNetworkReachable() const
{
    const QNetworkInformation* network = QNetworkInformation::instance();
    // Doubt counts as reachable: a missing information backend or an unknown state gives true, and
    // only a definite Disconnected gives false.
    return isServerLocal_ || !network ||
           network->reachability() != QNetworkInformation::Reachability::Disconnected;
}

double DesktopDevice::keyboardShare() const
{
    const QWindow* window = QGuiApplication::focusWindow();
    if (!window || window->height() <= 0)
        return 0;
    // A keyboard 300 high in a window 1200 high gives 0.25. The check above rules out a division
    // by zero.
    return QGuiApplication::inputMethod()->keyboardRectangle().height() / window->height();
}

void DesktopDevice::openUrl(const QString& url)
{
    QDesktopServices::openUrl(QUrl(url));
}

} // namespace vendaro

/*
 * Plays the part of the person at the screen: waits in real time, and presses controls once they
 * can be used. All waiting ends up in wait(), whose event loop is what lets the game run between
 * the steps of a tour. Failures, such as a control that stays unusable, surface as exceptions.
 */
#include "visitor.h"

#include "platform/desktop/desktop_platform.h"
#include "support/test_home.h"

#include <QDeadlineTimer>
#include <QEventLoop>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace vendaro::bench {
namespace {

test::DeviceOptions onDesktop(const QString& dataFolder, const QString& serverUrl)
{
    return {.replaceServices = [dataFolder, serverUrl](Engine& engine) {
        Config config;
        config.set("serverUrl", serverUrl);
        provideDesktopPlatform(engine, config, dataFolder);
    }};
}

} // namespace

ClosedPort::ClosedPort() : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    // The port stays zero, which asks the system to choose a free one; getsockname() then tells
    // which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        // A destructor does not run for an object whose constructor threw, so the socket is closed
        // here.
        if (socket_ >= 0)
            ::close(socket_);
        throw std::runtime_error("cannot take a loopback port");
    }
    port_ = ntohs(address.sin_port);
}

ClosedPort::~ClosedPort()
{
    ::close(socket_);
}

QString ClosedPort::url() const
{
    return QString("http://127.0.0.1:%1").arg(port_);
}

Visitor::Visitor()
    : device(onDesktop(dataFolder_.path(), noServer_.url())), window_(device.engine),
      clock_(window_)
{
    // Stored before the splash loads, so that the game finds a profile from its start.
    test::storeGuestProfile(device);
    device.engine.loadScene(SceneId::Splash);
}

void Visitor::wait(double seconds)
{
    QEventLoop loop;
    QTimer::singleShot(qRound(seconds * 1000), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void Visitor::waitUntil(const QString& what, const std::function<bool()>& condition)
{
    constexpr std::chrono::seconds patience(30);
    constexpr double glance = 0.1;
    // The condition is checked before the deadline, so one that comes true during the last glance
    // still counts, and one that already holds costs no wait.
    for (const QDeadlineTimer deadline(patience); !condition(); wait(glance))
        if (deadline.hasExpired())
            throw std::runtime_error("waited in vain for " + what.toStdString());
}

void Visitor::press(Button& button)
{
    use(button, [&button] { button.press(); });
}

void Visitor::press(Toggle& toggle)
{
    use(toggle, [&toggle] { toggle.press(); });
}

void Visitor::use(const Control& control, const std::function<void()>& operation)
{
    constexpr double look = 0.4;
    waitUntil(control.path(), [&control] { return control.isUsable(); });
    // Called after the wait, so a listener can count everything up to here towards the previous
    // press.
    onPress(control);
    device.engine.touch();
    // With the control as context, the press is dropped if the control is destroyed first. It runs
    // inside the wait below.
    QTimer::singleShot(0, &control, operation); // as an event, like a click
    wait(look);
}

} // namespace vendaro::bench

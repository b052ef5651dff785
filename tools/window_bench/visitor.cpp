#include "visitor.h"

#include "platform/desktop/desktop_platform.h"
#include "support/test_home.h"

#include <QDeadlineTimer>
#include <QEventLoop>

namespace vendaro::bench {
namespace {

test::DeviceOptions onDesktop(const QString& dataFolder)
{
    return {.replaceServices = [dataFolder](Engine& engine) {
        Config config;
        config.set("serverUrl", "http://127.0.0.1:1"); // nobody listens there
        provideDesktopPlatform(engine, config, dataFolder);
    }};
}

} // namespace

Visitor::Visitor() : device(onDesktop(dataFolder_.path())), window_(device.engine), clock_(window_)
{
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
    onPress(control);
    device.engine.touch();
    QTimer::singleShot(0, &control, operation); // as an event, like a click
    wait(look);
}

} // namespace vendaro::bench

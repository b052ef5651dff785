#pragma once

#include "app/window/frame_clock.h"
#include "app/window/game_window.h"
#include "engine/widgets.h"
#include "support/test_device.h"

namespace vendaro::bench {

/// A loopback port that the system has handed to this bench and that never listens, so that a
/// connection to it is refused for as long as the bench runs, whatever else runs on the machine.
class ClosedPort {
public:
    ClosedPort();
    ~ClosedPort();
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;

    QString url() const;

private:
    int socket_ = -1;
    int port_ = 0;
};

/// A returning player at the real game: desktop platform, window and clock, from the splash on.
/// Every operation lets real time pass, and throws if what it waits for does not come.
class Visitor {
public:
    Visitor();

    void wait(double seconds);
    void waitUntil(const QString& what, const std::function<bool()>& condition);

    /// Waits until the control can be used, presses it, and looks at the result for a moment.
    void press(Button& button);
    void press(Toggle& toggle);

    QQuickWindow& window() const { return window_.window(); }

    /// Told of each control just before it is pressed.
    std::function<void(const Control&)> onPress = [](const Control&) {};

private:
    void use(const Control& control, const std::function<void()>& operation);

    QTemporaryDir dataFolder_;
    ClosedPort noServer_;

public:
    test::TestDevice device;

private:
    GameWindow window_;
    FrameClock clock_;
};

} // namespace vendaro::bench

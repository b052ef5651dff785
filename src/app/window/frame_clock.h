#pragma once

#include <QElapsedTimer>
#include <QTimer>

namespace vendaro {

class GameWindow;

/// Feeds real time to the game at its target frame rate, and ends the application when it quits.
class FrameClock {
public:
    explicit FrameClock(GameWindow& window);

private:
    void tick();

    GameWindow& window_;
    QTimer timer_;
    QElapsedTimer sinceLastTick_;
};

} // namespace vendaro

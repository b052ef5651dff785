#include "app/window/frame_clock.h"

#include "app/window/game_window.h"
#include "engine/engine.h"

#include <QCoreApplication>

namespace vendaro {

FrameClock::FrameClock(GameWindow& window) : window_(window)
{
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.callOnTimeout([this] { tick(); });
    timer_.start(0);
    sinceLastTick_.start();
}

void FrameClock::tick()
{
    // A process that was stopped for an hour goes on where it was, instead of racing through it.
    constexpr double longestCatchUp = 5;
    const double elapsed = static_cast<double>(sinceLastTick_.nsecsElapsed()) / 1e9;
    sinceLastTick_.restart();
    Engine& engine = window_.engine();
    engine.tick(std::min(elapsed, longestCatchUp));
    window_.syncLanguage();

    if (engine.hasQuit())
        QCoreApplication::exit();
    if (const int interval = 1000 / engine.targetFrameRate; interval != timer_.interval())
        timer_.setInterval(interval);
}

} // namespace vendaro

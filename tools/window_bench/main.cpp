// Takes a tour of the real game in a window, and prints what it measured as "name value" lines.
// scripts/bench runs it; see docs/performance.md.

#include "frame_meter.h"
#include "process_figures.h"
#include "stall_meter.h"
#include "tour.h"
#include "visitor.h"

#include "app/window/renderer_choice.h"
#include "saved_games/saved_games.h"

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <iostream>

namespace {

using namespace vendaro;
using namespace vendaro::bench;

void measureWaiting(Visitor& visitor, const std::string& screen)
{
    constexpr double hintsAreOver = 4;
    constexpr double duration = 5;
    visitor.wait(hintsAreOver);

    int repaints = 0;
    const QObject counter;
    QObject::connect(&visitor.window(), &QQuickWindow::frameSwapped, &counter,
                     [&repaints] { ++repaints; });
    const double before = processorSeconds();
    visitor.wait(duration);
    std::cout << screen << "-cpu-percent " << 100 * (processorSeconds() - before) / duration << '\n'
              << screen << "-repaints " << repaints << '\n';
}

const char* rendererOf(const QQuickWindow& window)
{
    return window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software ? "software"
                                                                                       : "opengl";
}

void measureResources()
{
    Visitor visitor;
    std::cout << "renderer " << rendererOf(visitor.window()) << '\n';
    arriveHome(visitor);
    measureWaiting(visitor, "home");
    startGameForFour(visitor);
    playOneRound(visitor);
    measureWaiting(visitor, "game");
    std::cout << "game-mebibytes " << residentMebibytes() << '\n'
              << "game-anonymous-mebibytes " << anonymousMebibytes() << '\n';
}

/// What the save at a turn's end costs the main loop, and how long its file takes elsewhere.
void measureSave(Visitor& visitor)
{
    // The main loop takes the game as it stands, and later sets and begins to store the settings
    // that describe the rows; in between the rows are written on a thread of their own.
    SavedGames& saves = visitor.device.instance<SavedGames>();
    QElapsedTimer clock;
    clock.start();
    saves.saveAtTurnEnd();
    const double capture = clock.nsecsElapsed() / 1e6;
    clock.restart();
    saves.waitForFile();
    const double file = clock.nsecsElapsed() / 1e6;
    clock.restart();
    saves.finishWrites();
    const double conclusion = clock.nsecsElapsed() / 1e6;
    std::cout << "save-main-milliseconds " << capture + conclusion << '\n'
              << "save-file-milliseconds " << file << '\n';
}

/// Each stall is named after the press that came before it.
void measureStalls(StallMeter& meter)
{
    constexpr double sceneIsUp = 1;
    Visitor visitor;
    meter.watch(visitor.window());

    std::string cause;
    const auto report = [&](const QString& nextCause) {
        const double milliseconds = 1000 * meter.takeLongest();
        if (!cause.empty())
            std::cout << cause << ' ' << milliseconds << '\n';
        cause = nextCause.toStdString();
    };

    arriveHome(visitor);
    visitor.wait(sceneIsUp);
    visitor.onPress = [&](const Control& control) { report("stall:" + control.path()); };
    visitHomePanels(visitor);
    startGameForFour(visitor);
    cause = "game-scene-milliseconds"; // made behind the loading screen: not a turn, not a panel
    visitor.wait(sceneIsUp);
    playOneRound(visitor);
    report({});
    measureSave(visitor);
}

/// The longest frame while a token walks six squares, in a window of a phone's size.
void measureWalk(FrameMeter& meter)
{
    constexpr QSize phone(1080, 1920);
    constexpr double resized = 1;
    Visitor visitor;
    arriveHome(visitor);
    startGameForFour(visitor);
    visitor.window().resize(phone);
    visitor.wait(resized);
    meter.watch(visitor.window());
    visitor.onPress = [&meter](const Control&) { meter.takeLongest(); };
    walkSixSquares(visitor, [&meter] { meter.stop(); });
    const auto [longest, frames] = meter.takeLongest();
    std::cout << "renderer " << rendererOf(visitor.window()) << '\n'
              << "walk-frame-milliseconds " << 1000 * longest << '\n'
              << "walk-frames " << frames << '\n';
}

} // namespace

int main(int argc, char* argv[])
{
    const std::string_view subject = argc == 2 ? argv[1] : "";
    try {
        if (subject == "resources") {
            const QGuiApplication application(argc, argv);
            chooseRendererForThisMachine();
            measureResources();
        } else if (subject == "stalls") {
            qputenv("QSG_RENDER_LOOP", "basic");
            StallMeter application(argc, argv);
            chooseRendererForThisMachine();
            measureStalls(application);
        } else if (subject == "walk") {
            qputenv("QSG_RENDER_LOOP", "basic");
            FrameMeter application(argc, argv);
            chooseRendererForThisMachine();
            measureWalk(application);
        } else {
            throw std::invalid_argument("the one argument must be resources, stalls or walk");
        }
    } catch (const std::exception& error) {
        std::cerr << "vendaro-tour: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

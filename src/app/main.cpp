/*
 * Starts the program: it reads the options, fills an engine with the platform and the game, shows
 * it in a window and runs the event loop. A bad option ends the program before an engine exists.
 * The splash scene is loaded before the window is made, so the window finds a scene to show. From
 * then on the frame clock drives the game from within the event loop.
 */
#include "app/assembly.h"
#include "app/window/frame_clock.h"
#include "app/window/game_window.h"
#include "app/window/renderer_choice.h"
#include "engine/engine.h"
#include "platform/config.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/quit_signals.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QUrl>

#include <iostream>

namespace {

using namespace vendaro;

struct Options {
    Config config;
    QString dataFolder;
};

[[noreturn]] void fail(const QString& reason)
{
    std::cerr << "vendaro: " << reason.toStdString() << '\n';
    std::exit(EXIT_FAILURE);
}

/// Runs before the window system is opened, so that --help and errors need no display.
Options readOptions(int argc, char* argv[])
{
    // The parser needs an application object, and Qt allows one at a time. This one dies on
    // return, before main makes the graphical one.
    const QCoreApplication console(argc, argv);
    const QCommandLineOption dataDir("data-dir", "Keep the profile and saved games in <DIR>.",
                                     "DIR");
    const QCommandLineOption config("config", "Override settings from the JSON <FILE>.", "FILE");
    const QCommandLineOption server("server", "Play online through the server at <URL>.", "URL");

    QCommandLineParser parser;
    parser.setApplicationDescription("Vendaro Board: a property-trading game for two to four.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({dataDir, config, server});
    // Ends the program by itself for --help, --version and unknown options.
    parser.process(console);
    if (!parser.positionalArguments().isEmpty())
        fail("unexpected argument " + parser.positionalArguments().first());

    Options options;
    if (parser.isSet(config))
        if (const auto error = options.config.overrideFrom(parser.value(config)))
            fail(*error);
    // Comes after the settings file, so that the command line has the last word.
    if (parser.isSet(server))
        options.config.set("serverUrl", parser.value(server));
    // Checks the address that results, whichever source it came from. A bare "host:3000" is
    // refused, since QUrl takes "host" for the scheme and finds no host.
    const QUrl serverUrl(options.config.text("serverUrl"));
    if (serverUrl.host().isEmpty() ||
        (serverUrl.scheme() != "http" && serverUrl.scheme() != "https"))
        fail("the server address must begin with http:// or https://");

    options.dataFolder = parser.isSet(dataDir)
                             ? QDir(parser.value(dataDir)).absolutePath()
                             : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // mkpath also succeeds for a folder that already exists, so whether it can be written to is
    // asked separately.
    if (!QDir().mkpath(options.dataFolder) || !QFileInfo(options.dataFolder).isWritable())
        fail("cannot use the data folder " + options.dataFolder);
    return options;
}

} // namespace

int main(int argc, char* argv[])
{
    // Both are set before the options are read: the default data folder depends on the name, and
    // --version prints the version.
    QCoreApplication::setApplicationName("vendaro");
    QCoreApplication::setApplicationVersion(VENDARO_VERSION);
    const Options options = readOptions(argc, argv);

    const QGuiApplication application(argc, argv);
    chooseRendererForThisMachine();
    Engine engine(std::make_unique<SeededRandom>(QRandomGenerator::system()->generate64()));
    provideDesktopPlatform(engine, options.config, options.dataFolder);
    assembleGame(engine);
    engine.loadScene(SceneId::Splash);

    // Locals die in reverse order, so the clock stops before the window goes, and the window goes
    // before the engine that it refers to.
    GameWindow window(engine);
    const FrameClock clock(window);

    // However the program is ended, an offline game is saved first, as leaving it would. A signal
    // ends the loop at once: quit() would first ask the window, which asks the player.
    const QuitSignals quitSignals([] { QCoreApplication::exit(); });
    QObject::connect(&application, &QCoreApplication::aboutToQuit, [&engine] { engine.endRun(); });
    QObject::connect(&application, &QGuiApplication::commitDataRequest,
                     [&engine] { engine.endRun(); });
    return QGuiApplication::exec();
}

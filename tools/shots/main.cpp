// Drives the real QML to every screen and panel, and saves a picture of each.

#include "studio.h"

#include "app/window/renderer_choice.h"
#include "platform/desktop/desktop_stand_ins.h"
#include "platform/device.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <iostream>

namespace {

/// The options of a scenario, on a platform that has a bottom banner to show.
vendaro::test::DeviceOptions bannerReady(vendaro::test::DeviceOptions options)
{
    // Services that a scenario replaces itself are kept, as only one replacement can be set. Such
    // a scenario shows a banner only if the engine then has a SystemOverlay for
    // Studio::raiseBanner() to find.
    if (!options.replaceServices)
        options.replaceServices = [](vendaro::Engine& engine) {
            vendaro::provideDesktopStandIns(engine,
                                            engine.instance<vendaro::Device>().dataFolder());
        };
    return options;
}

} // namespace

int main(int argc, char* argv[])
{
    using namespace vendaro::shots;

    // Qt reads the platform when the application is constructed, so this has to come first. A
    // platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    vendaro::chooseRendererForThisMachine(); // as the game does

    const QCommandLineOption language("language", "The language index, 0 to 10.", "N", "0");
    const QCommandLineOption only("only", "Only the scenarios that begin with <PREFIX>.", "PREFIX");
    const QCommandLineOption width("width", "The window's width in pixels.", "N", "720");
    const QCommandLineOption banner("banner", "Show the game above a bottom banner.");
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({language, only, width, banner});
    parser.addPositionalArgument("DIR", "The folder for the pictures.");
    parser.process(application);
    // The count is tested first, so that [0] is read only when there is an argument. showHelp()
    // ends the process, and mkpath() also succeeds for a folder that exists.
    if (parser.positionalArguments().size() != 1 || !QDir().mkpath(parser.positionalArguments()[0]))
        parser.showHelp(EXIT_FAILURE);

    const int pixels = parser.value(width).toInt();
    int failed = 0;
    for (const Scenarios& area : {
             extrasScenarios(),
             homeScenarios(),
             gameScenarios(),
             onlineScenarios(),
             companyScenarios(),
         }) {
        for (const auto& [name, play, options] : area) {
            // The case counts: "online-t" picks online-table and online-time-up.
            if (!QString(name).startsWith(parser.value(only)))
                continue;
            const bool withBanner = parser.isSet(banner);
            // A fresh device for each scenario, so none starts from the state another left.
            // Multiplying before dividing keeps the height whole: 720 gives 720 * 16 / 9 = 1280.
            Studio studio(parser.positionalArguments()[0], parser.value(language).toInt(),
                          {pixels, pixels * 16 / 9}, withBanner ? bannerReady(options) : options);
            // Set before the scenario plays, since shoot() reads it at each picture.
            studio.withBanner = withBanner;
            play(studio);
            for (const QString& failure : studio.failures()) {
                std::cerr << name << ": " << failure.toStdString() << '\n';
                // Counts messages, not scenarios; the remaining scenarios still run.
                ++failed;
            }
        }
    }
    return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

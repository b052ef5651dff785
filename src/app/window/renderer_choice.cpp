#include "app/window/renderer_choice.h"

#include <QDir>
#include <QFileInfo>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

#include <array>

namespace vendaro {
namespace {

bool rendersOnTheProcessor(const QString& openGlRenderer)
{
    // Mesa's names ("zink (llvmpipe ...)" is OpenGL over a software Vulkan), Google's rasteriser
    // of Android's emulator, the adapter of a Windows without a display driver (which Mesa on WSL
    // names too) and macOS's fallback. A real device's name may hold "LLVM" too, as the compiler
    // of its shaders, so the names are matched whole. Windows' "GDI Generic" is left out: it only
    // says that OpenGL has no driver, while Qt draws there with Direct3D.
    constexpr std::array names{"llvmpipe",
                               "softpipe",
                               "swrast",
                               "software rasterizer",
                               "SwiftShader",
                               "Microsoft Basic Render Driver",
                               "Apple Software Renderer"};
    return std::ranges::any_of(names, [&openGlRenderer](const char* name) {
        return openGlRenderer.contains(QLatin1String(name), Qt::CaseInsensitive);
    });
}

GraphicsPlatform thisPlatform()
{
#if defined(Q_OS_ANDROID)
    return GraphicsPlatform::Android;
#elif defined(Q_OS_LINUX)
    return GraphicsPlatform::Linux;
#elif defined(Q_OS_WIN)
    return GraphicsPlatform::Windows;
#elif defined(Q_OS_IOS)
    return GraphicsPlatform::Ios;
#elif defined(Q_OS_MACOS)
    return GraphicsPlatform::MacOs;
#else
    return GraphicsPlatform::Other;
#endif
}

/// Whether a graphics driver shows itself: a render node, or a driver without one (a display
/// node alone, NVIDIA's own device files, WSL's /dev/dxg). Only a machine with none of these is
/// taken to have no graphics processor without asking OpenGL.
bool hasGraphicsDevice()
{
    return !QDir("/dev/dri").entryList({"renderD*", "card*"}, QDir::System).isEmpty() ||
           !QDir("/dev").entryList({"nvidia[0-9]*"}, QDir::System).isEmpty() ||
           QFileInfo::exists("/dev/dxg");
}

QString askOpenGl()
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        return {};
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    QString renderer = name ? QString::fromLatin1(name) : QString();
    context.doneCurrent();
    return renderer;
}

} // namespace

Renderer chooseRenderer(const RendererFacts& facts)
{
    // QMLSCENE_DEVICE is the older name of QT_QUICK_BACKEND, which Qt still reads first. Qt takes
    // an empty value for none.
    for (const char* variable : {"QT_QUICK_BACKEND", "QMLSCENE_DEVICE", "QSG_RHI_BACKEND"})
        if (!facts.environment(variable).isEmpty())
            return Renderer::AsQtChooses;
    switch (facts.platform) {
    case GraphicsPlatform::Linux: {
        // Without a device no graphics processor can draw, and the driver need not be loaded.
        if (!facts.hasGraphicsDevice)
            return Renderer::Software;
        const QString openGlRenderer = facts.openGlRenderer();
        return openGlRenderer.isEmpty() || rendersOnTheProcessor(openGlRenderer)
                   ? Renderer::Software
                   : Renderer::AsQtChooses;
    }
    case GraphicsPlatform::Ios:
        // Every device, and the simulator through its host, draws with Metal on a graphics
        // processor.
        return Renderer::AsQtChooses;
    case GraphicsPlatform::Android:
    case GraphicsPlatform::Windows:
    case GraphicsPlatform::MacOs:
    case GraphicsPlatform::Other: break;
    }
    return rendersOnTheProcessor(facts.openGlRenderer()) ? Renderer::Software
                                                         : Renderer::AsQtChooses;
}

RendererFacts rendererFactsOfThisMachine()
{
    const GraphicsPlatform platform = thisPlatform();
    return {
        .platform = platform,
        .environment = [](const char* name) { return qEnvironmentVariable(name); },
        .hasGraphicsDevice = platform == GraphicsPlatform::Linux && hasGraphicsDevice(),
        .openGlRenderer = askOpenGl,
    };
}

void chooseRendererForThisMachine()
{
    if (chooseRenderer(rendererFactsOfThisMachine()) == Renderer::Software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace vendaro

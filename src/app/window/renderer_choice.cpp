#include "app/window/renderer_choice.h"

#include <QDir>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

#include <array>

namespace vendaro {
namespace {

bool rendersOnTheProcessor(const QString& openGlRenderer)
{
    // Mesa's names; "zink (llvmpipe ...)" is OpenGL over a software Vulkan. A real device's name
    // may hold "LLVM" too, as the compiler of its shaders, so the names are matched whole.
    constexpr std::array names{"llvmpipe", "softpipe", "swrast", "software rasterizer"};
    return std::ranges::any_of(names, [&openGlRenderer](const char* name) {
        return openGlRenderer.contains(QLatin1String(name), Qt::CaseInsensitive);
    });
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
    if (!facts.hasRenderNode)
        return Renderer::Software;
    const QString openGlRenderer = facts.openGlRenderer();
    return openGlRenderer.isEmpty() || rendersOnTheProcessor(openGlRenderer)
               ? Renderer::Software
               : Renderer::AsQtChooses;
}

RendererFacts rendererFactsOfThisMachine()
{
    return {
        .environment = [](const char* name) { return qEnvironmentVariable(name); },
        .hasRenderNode = !QDir("/dev/dri").entryList({"renderD*"}, QDir::System).isEmpty(),
        .openGlRenderer = askOpenGl,
    };
}

void chooseRendererForThisMachine()
{
    if (chooseRenderer(rendererFactsOfThisMachine()) == Renderer::Software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace vendaro

#pragma once

#include <QString>

#include <functional>

namespace vendaro {

/// What the choice of a renderer rests on.
struct RendererFacts {
    /// The value of an environment variable, empty where it is not set.
    std::function<QString(const char* name)> environment;
    /// Whether the system has a render device (/dev/dri/renderD*).
    bool hasRenderNode = false;
    /// The name that OpenGL gives its renderer, empty where no OpenGL context can be made. Asked
    /// only where the answer matters, since it loads the graphics driver.
    std::function<QString()> openGlRenderer;
};

enum class Renderer {
    AsQtChooses, ///< a graphics processor draws, or the user has named a renderer
    Software,    ///< Qt Quick's own software scene graph
};

/// Software where no graphics processor would draw: there is no render device, or OpenGL renders
/// on the processor (Mesa's llvmpipe, softpipe and swrast). A renderer that the user names through
/// Qt's own variables always stands.
Renderer chooseRenderer(const RendererFacts& facts);

/// The facts of this process and machine. OpenGL is asked through a context made for the purpose,
/// so the application must exist.
RendererFacts rendererFactsOfThisMachine();

/// Makes the choice for this machine and applies it to every window made from now on. Call it
/// once the application exists and before the first window.
void chooseRendererForThisMachine();

} // namespace vendaro

#pragma once

#include <QString>

#include <functional>

namespace vendaro {

/// The systems whose graphics the choice of a renderer tells apart.
enum class GraphicsPlatform {
    Linux,   ///< a Linux desktop, where a graphics processor shows itself as a device file
    Android, ///< whose apps cannot see the device files
    Windows,
    MacOs,
    Ios,
    Other, ///< any other system, such as FreeBSD
};

/// What the choice of a renderer rests on.
struct RendererFacts {
    GraphicsPlatform platform = GraphicsPlatform::Linux;
    /// The value of an environment variable, empty where it is not set.
    std::function<QString(const char* name)> environment;
    /// Whether Linux has a graphics device: a render node (/dev/dri/renderD*), or the device of a
    /// driver that has none (a display node, NVIDIA's /dev/nvidia0, WSL's /dev/dxg). Read on Linux
    /// alone.
    bool hasGraphicsDevice = false;
    /// The name that OpenGL gives its renderer, empty where no OpenGL context can be made. Asked
    /// only where the answer matters, since it loads the graphics driver.
    std::function<QString()> openGlRenderer;
};

enum class Renderer {
    AsQtChooses, ///< a graphics processor draws, or the user has named a renderer
    Software,    ///< Qt Quick's own software scene graph
};

/// Software where no graphics processor would draw: on Linux where there is no graphics device,
/// and on every system but iOS where OpenGL renders on the processor (Mesa's llvmpipe, SwiftShader,
/// Windows' basic render driver, Apple's software renderer). Linux without an OpenGL context draws
/// in software too; elsewhere Qt chooses then, since its usual graphics there need no OpenGL. A
/// renderer that the user names through Qt's own variables always stands.
Renderer chooseRenderer(const RendererFacts& facts);

/// The facts of this process and machine. OpenGL is asked through a context made for the purpose,
/// so the application must exist.
RendererFacts rendererFactsOfThisMachine();

/// Makes the choice for this machine and applies it to every window made from now on. Call it
/// once the application exists and before the first window.
void chooseRendererForThisMachine();

} // namespace vendaro

/*
 * Runs chooseRenderer over a table of described machines and checks both the renderer it picks and
 * whether it asked for the OpenGL name on the way. The facts are handed in as plain values and
 * callbacks, so no row depends on the hardware the test runs on. Asking for the name counts as a
 * result of its own, because on a real machine it loads the driver.
 */
#include "app/window/renderer_choice.h"

#include <gtest/gtest.h>

#include <map>

namespace vendaro {
namespace {

struct Machine {
    const char* what;
    GraphicsPlatform platform;
    std::map<std::string, QString> environment;
    // False in the rows for every platform but Linux, even those with a graphics card, because the
    // choice there must not depend on it: the Android phone has false and still expects
    // AsQtChooses.
    bool hasGraphicsDevice;
    QString openGlRenderer;
    // AsQtChooses is also the answer when the user names the software backend: Qt reads that
    // variable itself, so there is nothing to override.
    Renderer expected;
    bool asksOpenGl; // which loads the driver
};

TEST(RendererChoice, DrawsInSoftwareWhereNoGraphicsProcessorWouldUnlessTheUserNamesARenderer)
{
    using enum GraphicsPlatform;
    constexpr auto software = Renderer::Software;
    constexpr auto qt = Renderer::AsQtChooses;
    // The names overlap, so one shared word cannot decide. Both llvmpipe and radeon contain "LLVM
    // 15.0.6", yet only the first draws on the processor; warp begins with D3D12 just like the
    // NVIDIA row under WSL, which stays with Qt.
    const QString llvmpipe = "llvmpipe (LLVM 15.0.6, 256 bits)";
    const QString radeon = "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)";
    const QString warp = "D3D12 (Microsoft Basic Render Driver)";
    // Rows with the same name but other facts show the order of the checks: radeon on Linux
    // without a device gives Software and the name is not asked for, while with a device it is
    // asked for and gives AsQtChooses.
    const std::vector<Machine> machines = {
        // A Linux desktop shows its graphics processor as a device.
        {"no graphics device", Linux, {}, false, radeon, software, false},
        {"Mesa on the processor", Linux, {}, true, llvmpipe, software, true},
        {"Mesa's simpler rasteriser", Linux, {}, true, "softpipe", software, true},
        {"OpenGL over a software Vulkan",
         Linux,
         {},
         true,
         "zink (llvmpipe (LLVM 15.0.6))",
         software,
         true},
        {"the oldest software Mesa", Linux, {}, true, "Software Rasterizer", software, true},
        {"no OpenGL context at all", Linux, {}, true, "", software, true},
        {"a graphics card whose driver names LLVM", Linux, {}, true, radeon, qt, true},
        {"a graphics card", Linux, {}, true, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", qt, true},
        {"WSL with a graphics card", Linux, {}, true, "D3D12 (NVIDIA GeForce RTX 3060)", qt, true},
        {"WSL without one", Linux, {}, true, warp, software, true},

        // Elsewhere no device file tells, and only a software rasteriser's name does.
        {"an Android phone", Android, {}, false, "Adreno (TM) 640", qt, true},
        {"Android's emulator",
         Android,
         {},
         false,
         "Android Emulator OpenGL ES Translator (Google SwiftShader)",
         software,
         true},
        {"Android without OpenGL", Android, {}, false, "", qt, true},
        {"a Windows PC", Windows, {}, false, "NVIDIA GeForce RTX 3060/PCIe/SSE2", qt, true},
        {"Windows whose OpenGL has no driver", Windows, {}, false, "GDI Generic", qt, true},
        {"Windows without a display driver", Windows, {}, false, warp, software, true},
        {"a Mac", MacOs, {}, false, "Apple M1", qt, true},
        {"a Mac without a graphics processor",
         MacOs,
         {},
         false,
         "Apple Software Renderer",
         software,
         true},
        {"an iPhone, which always has one", Ios, {}, false, "", qt, false},
        {"FreeBSD with a graphics card", Other, {}, false, radeon, qt, true},
        {"FreeBSD without", Other, {}, false, llvmpipe, software, true},

        // What the user names stands everywhere.
        {"the user asks for software",
         Linux,
         {{"QT_QUICK_BACKEND", "software"}},
         true,
         radeon,
         qt,
         false},
        {"the user asks for OpenGL", Linux, {{"QSG_RHI_BACKEND", "opengl"}}, false, "", qt, false},
        {"the user asks for software on Windows",
         Windows,
         {{"QT_QUICK_BACKEND", "software"}},
         false,
         warp,
         qt,
         false},
        {"the older name of the backend",
         Linux,
         {{"QMLSCENE_DEVICE", "softwarecontext"}},
         false,
         "",
         qt,
         false},
        {"the backend named as Qt's default",
         Linux,
         {{"QT_QUICK_BACKEND", "default"}},
         false,
         "",
         qt,
         false},
        {"a variable set empty names nothing",
         Linux,
         {{"QT_QUICK_BACKEND", ""}},
         false,
         "",
         software,
         false},
        {"another variable names nothing",
         Linux,
         {{"QSG_INFO", "1"}},
         true,
         llvmpipe,
         software,
         true},
    };
    for (const Machine& machine : machines) {
        SCOPED_TRACE(machine.what);
        int driverLoads = 0;
        const RendererFacts facts{
            .platform = machine.platform,
            .environment =
                [&machine](const char* name) {
                    const auto found = machine.environment.find(name);
                    // A variable missing from the row reads as a null QString, so a row lists just
                    // the variables it sets.
                    return found == machine.environment.end() ? QString() : found->second;
                },
            .hasGraphicsDevice = machine.hasGraphicsDevice,
            .openGlRenderer =
                [&] {
                    ++driverLoads;
                    return machine.openGlRenderer;
                },
        };
        EXPECT_EQ(chooseRenderer(facts), machine.expected);
        // The exact count also fails a choice that asks for the name twice.
        EXPECT_EQ(driverLoads, machine.asksOpenGl ? 1 : 0);
    }
}

} // namespace
} // namespace vendaro

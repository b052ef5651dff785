#include "app/window/renderer_choice.h"

#include <gtest/gtest.h>

#include <map>

namespace vendaro {
namespace {

struct Machine {
    const char* what;
    std::map<std::string, QString> environment;
    bool hasRenderNode;
    QString openGlRenderer;
    Renderer expected;
    bool asksOpenGl; // which loads the driver
};

TEST(RendererChoice, DrawsInSoftwareWhereNoGraphicsProcessorWouldUnlessTheUserNamesARenderer)
{
    constexpr auto software = Renderer::Software;
    constexpr auto qt = Renderer::AsQtChooses;
    const QString llvmpipe = "llvmpipe (LLVM 15.0.6, 256 bits)";
    const QString radeon = "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)";
    const std::vector<Machine> machines = {
        {"no render device", {}, false, radeon, software, false},
        {"Mesa on the processor", {}, true, llvmpipe, software, true},
        {"Mesa's simpler rasteriser", {}, true, "softpipe", software, true},
        {"OpenGL over a software Vulkan",
         {},
         true,
         "zink (llvmpipe (LLVM 15.0.6))",
         software,
         true},
        {"the oldest software Mesa", {}, true, "Software Rasterizer", software, true},
        {"no OpenGL context at all", {}, true, "", software, true},
        {"a graphics card whose driver names LLVM", {}, true, radeon, qt, true},
        {"a graphics card", {}, true, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", qt, true},
        {"the user asks for software", {{"QT_QUICK_BACKEND", "software"}}, true, radeon, qt, false},
        {"the user asks for OpenGL", {{"QSG_RHI_BACKEND", "opengl"}}, false, "", qt, false},
        {"the older name of the backend",
         {{"QMLSCENE_DEVICE", "softwarecontext"}},
         false,
         "",
         qt,
         false},
        {"the backend named as Qt's default",
         {{"QT_QUICK_BACKEND", "default"}},
         false,
         "",
         qt,
         false},
        {"a variable set empty names nothing",
         {{"QT_QUICK_BACKEND", ""}},
         false,
         "",
         software,
         false},
        {"another variable names nothing", {{"QSG_INFO", "1"}}, true, llvmpipe, software, true},
    };
    for (const Machine& machine : machines) {
        SCOPED_TRACE(machine.what);
        int driverLoads = 0;
        const RendererFacts facts{
            .environment =
                [&machine](const char* name) {
                    const auto found = machine.environment.find(name);
                    return found == machine.environment.end() ? QString() : found->second;
                },
            .hasRenderNode = machine.hasRenderNode,
            .openGlRenderer =
                [&] {
                    ++driverLoads;
                    return machine.openGlRenderer;
                },
        };
        EXPECT_EQ(chooseRenderer(facts), machine.expected);
        EXPECT_EQ(driverLoads, machine.asksOpenGl ? 1 : 0);
    }
}

} // namespace
} // namespace vendaro

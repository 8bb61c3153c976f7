#include "app/Renderer.h"

#include <gtest/gtest.h>

namespace cardroom {
namespace {

TEST(RendererTest, SoftwareRasterisersAreKnownByTheirRendererNames) {
    const struct {
        const char* renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa X11 swrast", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-17-amd64)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"virgl (Intel(R) UHD Graphics)", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsSoftwareRasteriser(c.renderer), c.software) << c.renderer;
}

TEST(RendererTest, TheEnvironmentThenTheProfileChooseAndOnlyAutoAsksOpenGL) {
    const struct {
        RendererChoice choice;
        bool env;
        const char* gl;
        bool software;
        bool asks;
    } cases[] = {
        {RendererChoice::Auto, false, "llvmpipe (LLVM 15.0.6, 256 bits)", true, true},
        {RendererChoice::Auto, false, "Mesa Intel(R) UHD Graphics 620", false, true},
        {RendererChoice::Auto, false, "", false, true},  // no OpenGL answered: Qt's default
        {RendererChoice::Software, false, "Mesa Intel(R) UHD Graphics 620", true, false},
        {RendererChoice::OpenGL, false, "llvmpipe (LLVM 15.0.6, 256 bits)", false, false},
        {RendererChoice::Auto, true, "llvmpipe (LLVM 15.0.6, 256 bits)", false, false},
        {RendererChoice::Software, true, "", false, false},
    };
    for (const auto& c : cases) {
        bool asked = false;
        const bool software = UseSoftwareBackend(c.choice, c.env, [&] {
            asked = true;
            return QByteArray(c.gl);
        });
        EXPECT_EQ(software, c.software) << int(c.choice) << " " << c.env << " " << c.gl;
        EXPECT_EQ(asked, c.asks) << int(c.choice) << " " << c.env << " " << c.gl;
    }
}

}  // namespace
}  // namespace cardroom

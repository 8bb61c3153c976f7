/*
 * Checks the choice between Qt's software backend and OpenGL in three steps: recognising a
 * software rasteriser by its renderer name, weighing environment, profile and that name against
 * each other, and keeping the name in a file for later starts. The file's answer holds for one
 * display.
 */
#include "app/Renderer.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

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
    // The AMD name also contains LLVM, so that word alone must not count as software; llvmpipe
    // does.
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
        // The callback stands for the costly OpenGL query and notes whether it was called. With
        // the environment set or a fixed choice in the profile the answer is known without it.
        const bool software = UseSoftwareBackend(c.choice, c.env, [&] {
            asked = true;
            return QByteArray(c.gl);
        });
        // The environment outranks the profile: with it set, even the Software choice gives false.
        EXPECT_EQ(software, c.software) << int(c.choice) << " " << c.env << " " << c.gl;
        EXPECT_EQ(asked, c.asks) << int(c.choice) << " " << c.env << " " << c.gl;
    }
}

TEST(RendererTest, AKeptAnswerIsReadOnlyOnTheDisplayItWasAskedOn) {
    QTemporaryDir dir;
    // The cardroom directory does not exist yet in the fresh temporary one, so the first write has
    // to create it.
    const QString path = dir.filePath("cardroom/renderer");
    EXPECT_FALSE(ReadRendererCache(path, "display=:1")) << "nothing kept yet";
    WriteRendererCache(path, "display=:1", "llvmpipe (LLVM 15.0.6, 256 bits)");
    EXPECT_EQ(ReadRendererCache(path, "display=:1"), QByteArray("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_FALSE(ReadRendererCache(path, "display=:0")) << "another display asks again";
    WriteRendererCache(path, "display=:1", "");  // no answer keeps the last one
    EXPECT_EQ(ReadRendererCache(path, "display=:1"), QByteArray("llvmpipe (LLVM 15.0.6, 256 bits)"));
    WriteRendererCache(path, "display=:0", "Mesa Intel(R) UHD Graphics 620");
    // The file holds one answer, so writing for display :0 replaced the one kept for :1.
    EXPECT_FALSE(ReadRendererCache(path, "display=:1"));
    EXPECT_EQ(ReadRendererCache(path, "display=:0"), QByteArray("Mesa Intel(R) UHD Graphics 620"));
}

}  // namespace
}  // namespace cardroom

/*
 * Checks how the program decides between Qt Quick's software adaptation and OpenGL. The decision
 * has two stages: ChooseDrawing judges by the settings and the platform alone and returns nothing
 * if they leave the question open, and ChooseDrawingFor then judges by the name of OpenGL's
 * renderer. Both give a DrawingChoice, which tells whether drawing is in software, whether the
 * user decided it, and the reason in words.
 */
#include <gmock/gmock.h>

#include "platform/host/DrawingChoice.h"

namespace Testing {
namespace {

using namespace Platform;

TEST(DrawingChoice, TheSoftwareAdaptationDrawsWhereOpenGLRasterizesOnTheProcessor) {
  struct Case {
    std::string_view renderer;
    bool software;
  };
  for (const auto& [renderer, software] : {
           // The text "LLVM" alone proves nothing: the AMD driver below names it too and yet draws
           // on the graphics device. An empty name stands for a context that could not be made,
           // which also means software.
           Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
           Case{"softpipe", true},
           Case{"Software Rasterizer", true},
           Case{"Mesa X11 swrast", true},
           Case{"Google SwiftShader", true},
           Case{"D3D12 (Microsoft Basic Render Driver)", true},
           Case{"Apple Software Renderer", true},
           Case{"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-17-amd64)", false},
           Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
           Case{"NVIDIA GeForce GTX 1660/PCIe/SSE2", false},
           Case{"", true},
       }) {
    const DrawingChoice choice = ChooseDrawingFor(renderer);
    EXPECT_EQ(choice.Software, software) << renderer;
    EXPECT_FALSE(choice.ByUser) << renderer;
    // An empty name is left out because each text contains it, so the check would prove nothing.
    if (!renderer.empty()) EXPECT_THAT(choice.Said(), testing::HasSubstr(std::string(renderer))) << renderer;
  }
  EXPECT_EQ(ChooseDrawingFor("llvmpipe (LLVM 15.0.6, 256 bits)").Said(),
            "drawing with Qt Quick's software adaptation, because OpenGL's renderer is \"llvmpipe (LLVM 15.0.6, 256 "
            "bits)\", a rasterizer on the processor");
  EXPECT_EQ(ChooseDrawingFor("").Said(),
            "drawing with Qt Quick's software adaptation, because no OpenGL context could be made");
}

TEST(DrawingChoice, TheUsersOwnSettingWinsAndOnlyAnOpenQuestionAsksOpenGL) {
  // GraphicsDevice is left at its default, which counts as present; the cases below set it to
  // false where it is missing.
  const DrawingFacts desktop{.Platform = "xcb"};
  EXPECT_FALSE(ChooseDrawing(desktop)) << "a desktop with a graphics device asks OpenGL's renderer";
  struct Case {
    std::string_view what;
    DrawingFacts facts;
    bool software;
    bool byUser;
  };
  // The first four are decided by the surroundings, the last three by the user. The user's choice
  // wins even against Mesa's setting and a missing device together, as in the case with "opengl".
  for (const auto& [what, facts, software, byUser] : {
           Case{"offscreen", {.Platform = "offscreen"}, true, false},
           Case{"no device", {.Platform = "xcb", .GraphicsDevice = false}, true, false},
           Case{"Mesa told", {.Platform = "xcb", .AlwaysSoftware = "1"}, true, false},
           Case{"Mesa told, in words", {.Platform = "wayland", .AlwaysSoftware = "true"}, true, false},
           Case{"the user's software", {.Platform = "xcb", .QuickBackend = "software"}, true, true},
           Case{"the user's OpenGL on a rasterizer",
                {.Platform = "xcb", .RhiBackend = "opengl", .AlwaysSoftware = "1", .GraphicsDevice = false},
                false,
                true},
           Case{"the user's other adaptation",
                {.Platform = "xcb", .QuickBackend = "rhi", .GraphicsDevice = false},
                false,
                true},
       }) {
    const std::optional<DrawingChoice> choice = ChooseDrawing(facts);
    // Stops here on an empty result, since the lines below dereference it.
    ASSERT_TRUE(choice) << what;
    EXPECT_EQ(choice->Software, software) << what;
    EXPECT_EQ(choice->ByUser, byUser) << what;
  }
  // These values mean that Mesa was not told to draw in software, so the question stays as open as
  // on the plain desktop.
  for (const std::string_view off : {"0", "false", "no", ""}) {
    DrawingFacts facts = desktop;
    facts.AlwaysSoftware = off;
    EXPECT_FALSE(ChooseDrawing(facts)) << "LIBGL_ALWAYS_SOFTWARE=" << off;
  }
  EXPECT_THAT(ChooseDrawing({.Platform = "xcb", .RhiBackend = "vulkan"})->Said(),
              testing::StartsWith("drawing with what the user set, because QSG_RHI_BACKEND is set to \"vulkan\""));
}

}  // namespace
}  // namespace Testing

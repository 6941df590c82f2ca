/*
 * Decides between OpenGL and the software adaptation, and words the reason for the log.
 * ChooseDrawing settles what the environment alone can tell; when it returns nothing, the caller
 * asks OpenGL for its renderer's name and passes that to ChooseDrawingFor.
 */
#include "platform/host/DrawingChoice.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Platform {
namespace {

/// Renderers that rasterize on the processor, by a part of the name they give themselves.
constexpr std::array<std::string_view, 7> SoftwareRenderers{
    "llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader", "basic render driver", "software renderer"};

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  // std::tolower is undefined for negative values, hence the unsigned char.
  std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
  return lowered;
}

/// As Mesa reads its boolean switches.
bool IsOn(std::string_view value) {
  const std::string lowered = Lowered(value);
  return lowered == "1" || lowered == "true" || lowered == "yes" || lowered == "y";
}

DrawingChoice Software(std::string reason) { return {.Software = true, .Reason = std::move(reason)}; }

}  // namespace

std::string DrawingChoice::Said() const {
  // Software is tested first, so a user who set QT_QUICK_BACKEND to "software" reads of the
  // adaptation, with the variable as the reason.
  const char* with = Software ? "Qt Quick's software adaptation" : ByUser ? "what the user set" : "OpenGL";
  return std::string("drawing with ") + with + ", because " + Reason;
}

std::optional<DrawingChoice> ChooseDrawing(const DrawingFacts& facts) {
  // The order of these tests is their precedence: offscreen beats the user's settings, and those
  // beat what is known of the hardware.
  if (facts.Platform == "offscreen") return Software("the offscreen platform has no display to draw on");
  if (!facts.QuickBackend.empty()) {
    return DrawingChoice{.Software = Lowered(facts.QuickBackend) == "software",
                         .ByUser = true,
                         .Reason = "QT_QUICK_BACKEND is set to \"" + facts.QuickBackend + "\""};
  }
  if (!facts.RhiBackend.empty())
    return DrawingChoice{.ByUser = true, .Reason = "QSG_RHI_BACKEND is set to \"" + facts.RhiBackend + "\""};
  if (IsOn(facts.AlwaysSoftware)) return Software("LIBGL_ALWAYS_SOFTWARE makes OpenGL rasterize on the processor");
  if (!facts.GraphicsDevice)
    return Software("there is no graphics device, and OpenGL would rasterize on the processor");
  // A device may be there, but only the renderer's name can show whether OpenGL uses it.
  return std::nullopt;
}

DrawingChoice ChooseDrawingFor(std::string_view renderer) {
  if (renderer.empty()) return Software("no OpenGL context could be made");
  const std::string lowered = Lowered(renderer);
  const std::string named = "OpenGL's renderer is \"" + std::string(renderer) + "\"";
  // The names in the list must be in lower case, as they are sought in the lowered text: "llvmpipe
  // (LLVM)" matches by its first word.
  if (std::ranges::any_of(SoftwareRenderers,
                          [&](std::string_view name) { return lowered.find(name) != std::string::npos; }))
    return Software(named + ", a rasterizer on the processor");
  return {.Reason = named};
}

}  // namespace Platform

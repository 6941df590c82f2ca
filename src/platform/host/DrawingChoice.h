#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// How Qt Quick draws the game's window: with OpenGL, as Qt does by default, or with its software adaptation, which
/// paints only the parts of the window that changed. Where OpenGL itself is a rasterizer on the processor, the
/// software adaptation costs a fraction of what emulating a graphics card does.
struct DrawingChoice {
  bool Software = false;
  /// Whether the user's own setting made the choice, which Qt then follows by itself.
  bool ByUser = false;
  std::string Reason;

  /// For the log: "drawing with ..., because ...".
  [[nodiscard]] std::string Said() const;
};

/// What the choice rests on, as the process finds it before its first window.
struct DrawingFacts {
  /// Qt's platform plugin: xcb, wayland, offscreen, ...
  std::string Platform;
  /// The user's own choices of Qt Quick's adaptation and of its graphics API, empty where not set.
  std::string QuickBackend;
  std::string RhiBackend;
  /// Mesa's switch to its software rasterizer.
  std::string AlwaysSoftware;
  /// Whether a graphics card is there to be driven: false only where it is known that none is.
  bool GraphicsDevice = true;
};

/// The choice, where the facts make it by themselves; else OpenGL's renderer makes it.
std::optional<DrawingChoice> ChooseDrawing(const DrawingFacts& facts);
/// The choice by the name of OpenGL's renderer, empty where no OpenGL context could be made.
DrawingChoice ChooseDrawingFor(std::string_view renderer);

}  // namespace Platform

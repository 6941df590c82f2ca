#pragma once

#include <string_view>

#include "platform/core/Namespaces.h"

class QImage;

namespace Platform {
class Material;
}

/// The programs that materials run for each pixel. They run on the processor, whenever an item's cached image is
/// finished, so they look the same under every renderer. Hues are in degrees.
namespace Platform::Shaders {

/// "_EffectAmount" from 0 to 1. Here and below, "_Alpha" is how much opacity is taken away.
constexpr std::string_view GrayScale = "Lustre/Standard/GrayScale";
/// "_HueShift", and the factors "_Sat" and "_Val". Its "_Alpha" is the opacity itself.
constexpr std::string_view Hsv = "Lustre/Standard/HSV";
/// The same three, for the colours whose hue is within "_Tolerance" (0 to 1) of "_ColorX".
constexpr std::string_view ColorChange = "Lustre/Standard/ColorChange";
/// "_Colors" rainbows in waves of the density "_Offset", at the moment "_TimeX".
constexpr std::string_view PlasmaRainbow = "Lustre/Standard/PlasmaRainbow";
/// A slanted band of light at "_Distortion" (0 is the left edge, 1 the right), "_Value2" wide and "_Value3" strong.
/// "_Value4" hides all but the light, and "_Value5" bends it by the picture's brightness.
constexpr std::string_view ShinyReflect = "Lustre/Standard/Shiny_Reflect";
/// The shape alone, in "_Color".
constexpr std::string_view Silhouette = "Plumtide/Silhouette";

bool Exists(std::string_view name);
/// The image's pixels are premultiplied.
void Run(const Material& material, QImage& image);

}  // namespace Platform::Shaders

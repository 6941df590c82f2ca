#pragma once

#include <string_view>

#include "platform/core/Namespaces.h"

class QImage;
class QQuickItem;

namespace Platform {
class Material;
}

/// The programs that materials run for each pixel. Most run on the processor, whenever an item's cached image is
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

/// Clears each picture below as "_Mask{N}Alpha" goes from 0 to 1, N being the `maskArea` of the nearest item that
/// has one (0 without), so that one material clears the areas of a map each on its own. It runs on the graphics
/// card as the picture is drawn, so a change costs no painting; it thins out the wisps first. The software
/// renderer fades the picture instead.
constexpr std::string_view AreaMask = "Plumtide/AreaMask";

bool Exists(std::string_view name);
/// Whether the graphics card runs it as the item is drawn, rather than Run on the item's pixels.
bool IsDrawn(std::string_view name);
/// The image's pixels are premultiplied. Nothing for a program that IsDrawn.
void Run(const Material& material, QImage& image);
/// How far the AreaMask has cleared the item, from 0 to 1.
float AreaClearing(const Material& material, const QQuickItem& item);

}  // namespace Platform::Shaders

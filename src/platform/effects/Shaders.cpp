/*
 * Recolours images on the processor, one program for each shader name, and tells how far an area
 * mask has cleared an item. Run looks up the material's shader name in a table and calls the
 * program found there, which reads its settings from the material once and hands ForEachPixel a
 * lambda to apply to the pixels. Programs that work with hues turn a colour into HsvColor and
 * back. AreaMask has no entry in the table: Run leaves its image alone, and AreaClearing gives its
 * amount instead.
 */
#include "platform/effects/Shaders.h"

#include <QImage>
#include <QQuickItem>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "platform/effects/Material.h"
#include "platform/qt/ItemTree.h"

namespace Platform::Shaders {
namespace {

/// Gives each visible pixel the colour that `shade` makes of its own and its place, from (0, 0) to (1, 1).
template <class Shade>
void ForEachPixel(QImage& image, Shade shade) {
  // A shade may overshoot the range, and without the clamp 256 would wrap to 0 when packed into
  // its byte.
  const auto toByte = [](float channel) { return static_cast<int>(std::lround(Clamp01(channel) * 255)); };
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // A fully transparent pixel has no colour left to recover, so no program can make it
      // visible.
      if (qAlpha(row[x]) == 0) continue;
      // Shades work on straight colours; with premultiplied ones, a half transparent white would
      // count as grey.
      const QRgb own = qUnpremultiply(row[x]);
      // The place is the pixel's centre, with Y turned to point up: in an image of 2 by 2, the top
      // left pixel is at (0.25, 0.75).
      const Color color =
          shade(Color{qRed(own) / 255.0f, qGreen(own) / 255.0f, qBlue(own) / 255.0f, qAlpha(own) / 255.0f},
                Vector2{(x + 0.5f) / image.width(), 1 - (y + 0.5f) / image.height()});
      row[x] = qPremultiply(qRgba(toByte(color.R), toByte(color.G), toByte(color.B), toByte(color.A)));
    }
  }
}

float Brightness(Color color) { return 0.3f * color.R + 0.59f * color.G + 0.11f * color.B; }

/// All from 0 to 1.
struct HsvColor {
  static HsvColor Of(Color color) {
    const float value = std::max({color.R, color.G, color.B});
    const float range = value - std::min({color.R, color.G, color.B});
    // Greys, black included, have no hue, and going on would divide by zero.
    if (range <= 0) return {0, 0, value};
    // The strongest channel picks the third of the colour wheel, and the other two shift the hue
    // by up to a sixth either way. (1, 0, 0.5) gives -0.5 sixths, a hue just below 0; WithAlpha
    // and RunColorChange both cope with whole turns.
    const float sixths = value == color.R   ? (color.G - color.B) / range
                         : value == color.G ? 2 + (color.B - color.R) / range
                                            : 4 + (color.R - color.G) / range;
    return {sixths / 6, range / value, value};
  }

  Color WithAlpha(float alpha) const {
    const auto channel = [this](float offset) {
      // Taking off the floor wraps any hue into one turn, negative ones too, so a shift needs no
      // wrapping of its own.
      const float turn = Hue + offset - std::floor(Hue + offset);
      return Value * Lerp(1.0f, Clamp01(std::abs(turn * 6 - 3) - 1), Saturation);
    };
    // The offsets place each channel's peak at its own hue. For hue 0, red gets the full value,
    // while green and blue get the value times (1 - saturation).
    return {channel(0), channel(2 / 3.0f), channel(1 / 3.0f), alpha};
  }

  float Hue;
  float Saturation;
  float Value;
};

struct HsvChange {
  explicit HsvChange(const Material& material)
      : Shift(material.GetFloat("_HueShift") / 360),
        Saturation(material.GetFloat("_Sat")),
        Value(material.GetFloat("_Val")) {}

  HsvColor operator()(HsvColor color) const {
    return {color.Hue + Shift, color.Saturation * Saturation, color.Value * Value};
  }

  float Shift;
  float Saturation;
  float Value;
};

// Not for RunHsv, where "_Alpha" counts the other way round.
float OpacityOf(const Material& material) { return 1 - material.GetFloat("_Alpha"); }

void RunGrayScale(const Material& material, QImage& image) {
  const float amount = material.GetFloat("_EffectAmount");
  const float opacity = OpacityOf(material);
  ForEachPixel(image, [=](Color color, Vector2) {
    const float gray = Brightness(color);
    return Lerp(color, Color{gray, gray, gray}, amount).WithAlpha(color.A * opacity);
  });
}

void RunHsv(const Material& material, QImage& image) {
  const HsvChange change(material);
  const float opacity = material.GetFloat("_Alpha");
  ForEachPixel(image, [=](Color color, Vector2) { return change(HsvColor::Of(color)).WithAlpha(color.A * opacity); });
}

void RunColorChange(const Material& material, QImage& image) {
  const HsvChange change(material);
  // Only the hue of the wanted colour counts. A grey has hue 0 here, so grey pixels match a wanted
  // red.
  const float wantedHue = HsvColor::Of(material.GetColor("_ColorX")).Hue;
  const float tolerance = material.GetFloat("_Tolerance");
  const float opacity = OpacityOf(material);
  ForEachPixel(image, [=](Color color, Vector2) {
    const HsvColor own = HsvColor::Of(color);
    // The remainder measures the shorter way round the wheel, at most half a turn, and doubling
    // brings it to 0 to 1. Hues 0.95 and 0.05 are 0.1 apart, so they match from a tolerance of
    // about 0.2.
    const bool matches = 2 * std::abs(std::remainder(own.Hue - wantedHue, 1.0f)) <= tolerance;
    return (matches ? change(own) : own).WithAlpha(color.A * opacity);
  });
}

void RunPlasmaRainbow(const Material& material, QImage& image) {
  const float rainbows = material.GetFloat("_Colors");
  const float density = material.GetFloat("_Offset");
  const float time = material.GetFloat("_TimeX");
  const float opacity = OpacityOf(material);
  ForEachPixel(image, [=](Color color, Vector2 place) {
    const Vector2 at = place * density;
    const float waves = std::sin(at.X + time) + std::sin(at.Y - time * 0.7f) + std::sin(at.Length() + time * 1.3f);
    // The three sines add up to between -3 and 3, so with one rainbow the hue spans a single turn.
    // The added 0.25 lets even black pixels show colour.
    return HsvColor{waves * rainbows / 6, 0.8f, Clamp01(Brightness(color) + 0.25f)}.WithAlpha(color.A * opacity);
  });
}

void RunShinyReflect(const Material& material, QImage& image) {
  constexpr float slant = 0.3f;
  const float centre = material.GetFloat("_Distortion");
  // The lower bound keeps the division by halfWidth below from dividing by zero.
  const float halfWidth = std::max(material.GetFloat("_Value2"), 0.01f) / 2;
  const float intensity = material.GetFloat("_Value3");
  const float onlyLight = material.GetFloat("_Value4");
  const float bump = material.GetFloat("_Value5");
  const float opacity = OpacityOf(material);
  ForEachPixel(image, [=](Color color, Vector2 place) {
    const float along = place.X - slant * (place.Y - 0.5f) + bump * (Brightness(color) - 0.5f);
    // Light falls off with the square: halfway from the centre to the edge of the band, nearness
    // is 0.5 and the light a quarter of the intensity.
    const float nearness = Clamp01(1 - std::abs(along - centre) / halfWidth);
    const float light = Clamp01(nearness * nearness * intensity);
    return Lerp(color, Color(), light * 0.8f).WithAlpha(color.A * Lerp(1.0f, light, onlyLight) * opacity);
  });
}

void RunSilhouette(const Material& material, QImage& image) {
  const Color fill = material.GetColor("_Color");
  ForEachPixel(image, [=](Color color, Vector2) { return fill.WithAlpha(color.A * fill.A); });
}

const std::map<std::string_view, void (*)(const Material&, QImage&)> Programs{
    {GrayScale, RunGrayScale},       {Hsv, RunHsv},
    {ColorChange, RunColorChange},   {PlasmaRainbow, RunPlasmaRainbow},
    {ShinyReflect, RunShinyReflect}, {Silhouette, RunSilhouette}};

}  // namespace

bool Exists(std::string_view name) { return Programs.contains(name) || IsDrawn(name); }

bool IsDrawn(std::string_view name) { return name == AreaMask; }

void Run(const Material& material, QImage& image) {
  // A name that is neither drawn nor in the table makes at() throw std::out_of_range; Exists tells
  // beforehand.
  if (!IsDrawn(material.ShaderName())) Programs.at(material.ShaderName())(material, image);
}

float AreaClearing(const Material& material, const QQuickItem& item) {
  int area = 0;
  for (const QQuickItem* ancestor = &item; ancestor != nullptr; ancestor = ParentOf(*ancestor)) {
    // An item without the property gives an invalid QVariant and the search goes on upwards, while
    // an explicit 0 ends it.
    if (const QVariant own = ancestor->property("maskArea"); own.isValid()) {
      area = own.toInt();
      break;
    }
  }
  // The area's number becomes part of the setting's name: area 3 reads "_Mask3Alpha".
  return Clamp01(material.GetFloat(fmt::format("_Mask{}Alpha", area)));
}

}  // namespace Platform::Shaders

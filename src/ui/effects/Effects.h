#pragma once

// The shader effects. In a template: `View { type: "FXGrayScale"; property real effectAmount: 0.5 }`.

#include "platform/effects/Shaders.h"
#include "platform/math/Curve.h"
#include "ui/effects/FXBase.h"

namespace Plumtide::Scenes::Generic::UI::Effects::_2DEffects {

class FXGrayScale final : public FXBase {
 public:
  Wired<float> EffectAmount{this, "effectAmount", 1};

 private:
  std::string_view ShaderName() const override { return Shaders::GrayScale; }
  void SetMaterialProperties(Material& material) const override;
};

/// Turns the hue, in degrees, and scales saturation and brightness.
class FXHSV : public FXBase {
 public:
  Wired<float> HueShift{this, "hueShift", 180};
  Wired<float> Saturation{this, "saturation", 1};
  Wired<float> ValueBrightness{this, "valueBrightness", 1};

 protected:
  void SetHsvProperties(Material& material) const;

 private:
  std::string_view ShaderName() const override { return Shaders::Hsv; }
  void SetMaterialProperties(Material& material) const override;
};

/// Does so only for the colours that are near one.
class FXColorChange final : public FXHSV {
 public:
  Wired<Platform::Color> Color{this, "color", {0, 1, 1, 1}};
  Wired<float> Tolerance{this, "tolerance", 1};

 private:
  std::string_view ShaderName() const override { return Shaders::ColorChange; }
  void SetMaterialProperties(Material& material) const override;
};

class FXPlasmaRainbow final : public FXBase {
 public:
  Wired<float> Colors{this, "colors", 6};
  Wired<float> Offset{this, "offset", 2.5f};
  Wired<float> Speed{this, "speed", 1};

 private:
  std::string_view ShaderName() const override { return Shaders::PlasmaRainbow; }
  void SetMaterialProperties(Material& material) const override;
  void UpdateProperties() override;

  float _animationTime = 0;
};

/// A band of light that sweeps to and fro along a curve, or stands at `Light`.
class FXShinyReflect : public FXBase {
 public:
  Wired<float> Light{this, "light", 1};
  Wired<float> LightSize{this, "lightSize", 0.5f};
  Wired<bool> UseShinyCurve{this, "useShinyCurve", true};
  /// Repeats. Without keys, it gets those of one sweep there and back.
  Wired<Curve> ShinyLightCurve{this, "shinyLightCurve", {}};
  /// The higher, the faster.
  Wired<float> AnimationSpeedReduction{this, "animationSpeedReduction", 3};
  Wired<float> Intensity{this, "intensity", 1};
  Wired<float> OnlyLight{this, "onlyLight", 0};
  Wired<float> LightBump{this, "lightBump", 0.05f};

 protected:
  void Awake() override;

  float ShinyLightCurveTime = 0;

 private:
  std::string_view ShaderName() const override { return Shaders::ShinyReflect; }
  void SetMaterialProperties(Material& material) const override;
  void UpdateProperties() override;
  float LightPosition() const;
};

/// Plays the curve once each time it is enabled, then disables itself.
class ShinyReflectOnce final : public FXShinyReflect {
 private:
  void OnEnable() override;
  void LateUpdate() override;
};

}  // namespace Plumtide::Scenes::Generic::UI::Effects::_2DEffects

/*
 * Feeds the wired fields of each shader effect into its material. While an effect is active, the
 * base calls UpdateProperties and then SetMaterialProperties in each late update, so a changed
 * field reaches the shader without further calls. Animated effects advance a clock in the first
 * step and pass on the result in the second.
 */
#include "ui/effects/Effects.h"

#include <cmath>

namespace Plumtide::Scenes::Generic::UI::Effects::_2DEffects {
namespace {

Curve DefaultLightCurve() {
  const auto key = [](float time, float value, float tangent) { return Curve::Key{time, value, tangent, tangent}; };
  return {{key(7.780734e-6f, -0.4416301f, 0), key(0.4310643f, 1.113406f, 0.2280953f),
           key(0.5258899f, 1.229086f, -0.1474274f), key(0.6136486f, 1.113075f, 0.005268873f),
           key(0.9367767f, -0.4775873f, -3.890693f), key(1.144408f, -0.4976555f, 0)}};
}

}  // namespace

void FXGrayScale::SetMaterialProperties(Material& material) const {
  // Sent inverted, so an Alpha of 0.25 arrives as 0.75; FXHSV sends its own unchanged.
  material.SetFloat("_Alpha", 1 - *Alpha);
  material.SetFloat("_EffectAmount", *EffectAmount);
}

// Leaves out alpha, which FXHSV and the derived FXColorChange send in opposite senses.
void FXHSV::SetHsvProperties(Material& material) const {
  material.SetFloat("_HueShift", *HueShift);
  material.SetFloat("_Sat", *Saturation);
  material.SetFloat("_Val", *ValueBrightness);
}

void FXHSV::SetMaterialProperties(Material& material) const {
  material.SetFloat("_Alpha", *Alpha);
  SetHsvProperties(material);
}

void FXColorChange::SetMaterialProperties(Material& material) const {
  material.SetFloat("_Alpha", 1 - *Alpha);
  material.SetFloat("_Tolerance", *Tolerance);
  material.SetColor("_ColorX", *Color);
  SetHsvProperties(material);
}

void FXPlasmaRainbow::UpdateProperties() {
  constexpr float restartTime = 100;
  _animationTime += Time::DeltaSeconds() * *Speed;
  // At a Speed of 1 this comes about every 100 seconds; the excess is dropped.
  if (_animationTime > restartTime) _animationTime = 0;
}

void FXPlasmaRainbow::SetMaterialProperties(Material& material) const {
  material.SetFloat("_Alpha", 1 - *Alpha);
  material.SetFloat("_Colors", *Colors);
  material.SetFloat("_Offset", *Offset);
  material.SetFloat("_TimeX", _animationTime);
}

void FXShinyReflect::Awake() {
  FXBase::Awake();
  if (ShinyLightCurve->Keys.empty()) *ShinyLightCurve = DefaultLightCurve();
}

void FXShinyReflect::UpdateProperties() {
  constexpr float pace = 0.125f;
  // At the default reduction of 3 the clock gains 0.125 * 3 = 0.375 a second, so the default
  // curve, about 1.144 long, takes about 3.05 seconds.
  if (*UseShinyCurve) ShinyLightCurveTime += Time::DeltaSeconds() * pace * *AnimationSpeedReduction;
}

float FXShinyReflect::LightPosition() const {
  if (!*UseShinyCurve) return *Light;
  const float start = ShinyLightCurve->Keys.front().Time;
  const float length = ShinyLightCurve->Keys.back().Time - start;
  // Wraps the clock into the span of the keys: with keys from 1 to 3, a time of 4.5 gives 1 +
  // fmod(3.5, 2) = 2.5. A single key has no length, and fmod by zero would give NaN, so the start
  // is used.
  return ShinyLightCurve->Evaluate(length > 0 ? start + std::fmod(ShinyLightCurveTime - start, length) : start);
}

void FXShinyReflect::SetMaterialProperties(Material& material) const {
  material.SetFloat("_Alpha", 1 - *Alpha);
  material.SetFloat("_Distortion", LightPosition());
  material.SetFloat("_Value2", *LightSize);
  material.SetFloat("_Value3", *Intensity);
  material.SetFloat("_Value4", *OnlyLight);
  material.SetFloat("_Value5", *LightBump);
}

void ShinyReflectOnce::OnEnable() {
  // Reset before the base enables the effect, since that may write the properties at once, and
  // they would still show the end of the last run.
  ShinyLightCurveTime = 0;
  FXShinyReflect::OnEnable();
}

void ShinyReflectOnce::LateUpdate() {
  FXShinyReflect::LateUpdate();
  if (ShinyLightCurveTime >= ShinyLightCurve->Keys.back().Time) SetEnabled(false);
}

}  // namespace Plumtide::Scenes::Generic::UI::Effects::_2DEffects

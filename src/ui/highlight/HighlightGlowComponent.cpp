/*
 * Pulses a node's scale and its image's alpha. The scale starts at once, while the alpha first
 * fades in from 0 and pulses only when that is done.
 */
#include "ui/highlight/HighlightGlowComponent.h"

#include "platform/animation/Tweens.h"

namespace Plumtide::Scenes::FTUE::Components {
namespace {

constexpr Seconds FadeInTime = 500ms;

void Pulse(Tween tween) { tween.SetLoops(Tween::Forever, LoopType::Yoyo).SetEase(Ease::InOutQuad); }

}  // namespace

void HighlightGlowComponent::OverrideSorting(WindowLayer layer, int sortOrder) {
  GetNode().OverrideSorting(GetSortingLayer(layer), sortOrder);
}

void HighlightGlowComponent::SetRectScale(Vector2 scale) {
  const Vector2 size = GetNode().Size();
  // With a width of 200, a scale of 1.5 gives 200 * 0.5 = 100, and a scale of 1 gives 0.
  GetNode().SetSizeDelta({size.X * (scale.X - 1), size.Y * (scale.Y - 1)});
}

void HighlightGlowComponent::Start() {
  const Vector2 scale = GetNode().Scale();
  Pulse(Tweens::Scale(GetNode(), {scale.X * _scaleToValue->X, scale.Y * _scaleToValue->Y}, *_scaleTime));

  // Read before it is zeroed, as the fade-in has to end at this value.
  const float alpha = _image->Alpha();
  _image->SetAlpha(0);
  const auto keepPulsing = [this] { Pulse(Tweens::Fade(*_image, *_fadeToValue, *_fadeTime)); };
  Tweens::Fade(*_image, alpha, FadeInTime).OnComplete({this, keepPulsing});
}

}  // namespace Plumtide::Scenes::FTUE::Components

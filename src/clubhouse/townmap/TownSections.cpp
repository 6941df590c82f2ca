#include "clubhouse/townmap/TownSections.h"

#include <cmath>

#include <fmt/format.h>

#include "clubhouse/town/TownMapParamConfig.h"

namespace Plumtide::Scenes::Clubhouse::Town {

void TownSectionView::Awake() {
  if (_customizableSectionView) {
    _customizableSectionView->SectionUnlockFadeDone.Subscribe(this, [this] { SetSpotsVisible(true, true); });
  }
}

std::vector<ITownMapNodeSpotView*> TownSectionView::AllNodeSpotViews() const {
  std::vector<ITownMapNodeSpotView*> spots;
  for (const auto& spot : *_gameNodeSpots) spots.push_back(spot.Get());
  for (const auto& spot : *_tradeNodeSpots) spots.push_back(spot.Get());
  return spots;
}

void TownSectionView::OnModelApplied(const std::shared_ptr<Services::Clubhouse::PtdSectionEntity>& entity) {
  SetSpotsVisible(*entity->IsUnlocked() && _townMapParamConfig->IsTownEnabled, false);
}

void TownSectionView::OnNullModel() {
  ComponentView::OnNullModel();
  SetSpotsVisible(false, false);
}

void TownSectionView::SetSpotsVisible(bool visible, bool animate) const {
  for (ITownMapNodeSpotView* spot : AllNodeSpotViews()) {
    if (spot) spot->SetVisible(visible, animate);
  }
}

Tween TownCloudsManager::SetAreaVisible(int areaIndex, bool isVisible, bool shouldAnimate) {
  if (auto running = _areaFades.extract(areaIndex)) running.mapped().Kill();
  if (!isVisible || !shouldAnimate) {
    SetMask(areaIndex, isVisible ? 1 : 0);
    return {};
  }
  Tween fade =
      Tween::To<float>({this, [this, areaIndex] { return GetMask(areaIndex); }},
                       {this, [this, areaIndex](const float& value) { SetMask(areaIndex, value); }}, 1, *_fadeTime);
  _areaFades[areaIndex] = fade;
  return fade;
}

float TownCloudsManager::GetMask(int areaIndex) const {
  const auto found = _masks.find(fmt::format(fmt::runtime(CloudAlphaMaskPropertyTemplate), areaIndex));
  return found == _masks.end() ? 0 : found->second;
}

void TownCloudsManager::SetMask(int areaIndex, float value) {
  _masks[fmt::format(fmt::runtime(CloudAlphaMaskPropertyTemplate), areaIndex)] = value;
  if (areaIndex >= 0 && areaIndex < std::ssize(*_cloudsRenderer)) {
    if (const Ref<Node>& clouds = (*_cloudsRenderer)[areaIndex]) clouds->SetAlpha(1 - value);
  }
}

void TownCloudsManager::OnDestroy() {
  for (auto& [area, fade] : std::exchange(_areaFades, {})) fade.Kill();
}

}  // namespace Plumtide::Scenes::Clubhouse::Town

namespace Plumtide::Scenes::Clubhouse::Town {

std::optional<IndicatorPlacement> PlaceIndicator(Vector2 targetOnScreen, Vector2 screenSize, Vector2 boundsSize) {
  constexpr float degreesPerRadian = 57.29578f;
  const Vector2 half = boundsSize * 0.5f;
  const float x = (targetOnScreen.X - screenSize.X * 0.5f) / half.X;
  const float y = (targetOnScreen.Y - screenSize.Y * 0.5f) / half.Y;
  const float largest = std::max(std::abs(x), std::abs(y));
  if (largest == 0) return std::nullopt;
  return IndicatorPlacement{{x / largest * half.X, y / largest * half.Y}, std::atan2(y, x) * degreesPerRadian + 45};
}

}  // namespace Plumtide::Scenes::Clubhouse::Town

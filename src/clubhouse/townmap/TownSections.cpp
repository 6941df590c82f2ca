/*
 * Runs the town's scenery: spot visibility by section, the fading of clouds over areas, and the
 * arrow that points to a town area. A section shows its spots according to the unlock state and
 * the town's switch, and the clouds keep one fade per area. The indicator reacts to the camera's
 * areas and build mode to fade in or out, and follows its target each frame while its holder is
 * active.
 */
#include "clubhouse/townmap/TownSections.h"

#include <cmath>

#include <fmt/format.h>

#include "clubhouse/hud/IClubhouseHudPresenter.h"
#include "clubhouse/map/CameraController.h"
#include "clubhouse/sections/IClubHouseService.h"
#include "clubhouse/town/TownMapParamConfig.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "platform/animation/Tweens.h"
#include "platform/effects/Renderer.h"
#include "platform/host/Screen.h"
#include "platform/input/Input.h"
#include "platform/world/Camera.h"

using Plumtide::Scenes::Clubhouse::UI::HUD::Own::Domain::ClubhouseFeatures;

namespace Plumtide::Scenes::Clubhouse::UI::Town {

void TownSectionView::Awake() {
  if (_customizableSectionView) {
    // Spots appear with animation only here, once the section's unlock fade has ended.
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
  // The unlock state is read once, without following it; a later unlock reaches the spots through
  // the subscription in Awake.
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

// Only revealing can fade; hiding is always immediate. Mask 1 stands for a visible area and 0 for
// a hidden one. Returns an empty tween when the value was set at once.
Tween TownCloudsManager::SetAreaVisible(int areaIndex, bool isVisible, bool shouldAnimate) {
  // A fade still running for this area would go on writing its mask over the new value.
  if (auto running = _areaFades.extract(areaIndex)) running.mapped().Kill();
  if (!isVisible || !shouldAnimate) {
    SetMask(areaIndex, isVisible ? 1 : 0);
    return {};
  }
  // Starts from the mask's present value, so an interrupted fade continues without a jump.
  Tween fade =
      Tween::To<float>({this, [this, areaIndex] { return GetMask(areaIndex); }},
                       {this, [this, areaIndex](const float& value) { SetMask(areaIndex, value); }}, 1, *_fadeTime);
  _areaFades[areaIndex] = fade;
  return fade;
}

float TownCloudsManager::GetMask(int areaIndex) const {
  const std::shared_ptr<Material>& material = Renderer::Of(*_cloudsRenderer).SharedMaterial();
  return material ? material->GetFloat(fmt::format(fmt::runtime(CloudAlphaMaskPropertyTemplate), areaIndex)) : 0;
}

void TownCloudsManager::SetMask(int areaIndex, float value) {
  if (const std::shared_ptr<Material>& material = Renderer::Of(*_cloudsRenderer).SharedMaterial())
    material->SetFloat(fmt::format(fmt::runtime(CloudAlphaMaskPropertyTemplate), areaIndex), value);
}

void TownCloudsManager::OnDestroy() {
  // The fades' callbacks use this object, so they must not outlive it.
  for (auto& [area, fade] : std::exchange(_areaFades, {})) fade.Kill();
}

}  // namespace Plumtide::Scenes::Clubhouse::UI::Town

namespace Plumtide::Scenes::Clubhouse::UI::Town {

// Moves the target along its line from the screen's centre onto the border of the bounds, also
// when it lies inside them. With a screen of 1000x800, bounds of 800x600 and a target at (1300,
// 550), x is 2 and y is 0.5; dividing by the larger gives the position (400, 75) and a rotation of
// about 14 + 45 = 59 degrees. Both sides of the bounds must be above zero.
std::optional<IndicatorPlacement> PlaceIndicator(Vector2 targetOnScreen, Vector2 screenSize, Vector2 boundsSize) {
  constexpr float degreesPerRadian = 57.29578f;
  const Vector2 half = boundsSize * 0.5f;
  const float x = (targetOnScreen.X - screenSize.X * 0.5f) / half.X;
  const float y = (targetOnScreen.Y - screenSize.Y * 0.5f) / half.Y;
  const float largest = std::max(std::abs(x), std::abs(y));
  // A target exactly at the centre has no direction, and the division below would be by zero.
  if (largest == 0) return std::nullopt;
  return IndicatorPlacement{{x / largest * half.X, y / largest * half.Y}, std::atan2(y, x) * degreesPerRadian + 45};
}

}  // namespace Plumtide::Scenes::Clubhouse::UI::Town

namespace Plumtide::Scenes::Clubhouse::UI::Town {

void ClubhouseIndicator::Awake() {
  _indicatorButton->Clicked.Subscribe(this, [this] { OnIndicatorClicked(); });
  _indicatorHolder->SetActive(false);
  _indicatorCanvasGroup->SetAlpha(0);
  // One tween serves both directions, so it must survive its own end. The holder is switched on
  // when it plays and off when it is fully rewound, which also stops the work in FollowTarget.
  _fadeTween = Tweens::Fade(*_indicatorCanvasGroup, 1, std::chrono::milliseconds(300))
                   .SetEase(Ease::InOutQuad)
                   .SetAutoKill(false)
                   .OnPlay({this, [this] { _indicatorHolder->SetActive(true); }})
                   .OnRewind({this, [this] { _indicatorHolder->SetActive(false); }})
                   .Pause();
  EachFrame(Phase::LateUpdate, {this, [this] { FollowTarget(); }});
}

void ClubhouseIndicator::Initialize() {
  // Repeated calls do nothing, so the subscriptions are made only once.
  if (std::exchange(_initialized, true) || !_worldMapPresenter) return;
  if (const Ref<CameraController> camera = _worldMapPresenter->ClubhouseCameraController()) {
    camera->TownAreasChanged().Changed().Subscribe(_subscriptions, [this](const auto&) { RefreshVisibility(); });
  }
  if (_hudPresenter)
    _hudPresenter->IsBuildModeActive().Changed().Subscribe(_subscriptions, [this](bool) { RefreshVisibility(); });
  for (const auto& area : _worldMapPresenter->TownAreas()) {
    if (area && area->AreaId() == *_townAreaId) {
      _targetArea = area;
      break;
    }
  }
  // Without a target area, or when its linked section is not found, the indicator is disabled. An
  // area with no linked section leaves the enabled state as it is.
  if (!_targetArea) {
    SetEnabled(false);
  } else if (const auto& linked = _targetArea->LinkedSection()) {
    const auto section = _clubhouseService->Model().FindSection(linked->SectionType());
    if (section) {
      section->IsUnlocked().Subscribe(_subscriptions, [this](bool unlocked) { SetEnabled(unlocked); });
    } else {
      SetEnabled(false);
    }
  }
  RefreshVisibility();
}

Vector2 ClubhouseIndicator::GetTargetPosition() const {
  return _targetArea ? _targetArea->IndicatorTarget().Position() : Vector2();
}

// The arrow shows while the camera is outside this area and build mode is off. A missing camera
// counts as outside, a missing HUD as not building.
void ClubhouseIndicator::RefreshVisibility() {
  const Ref<CameraController> camera = _worldMapPresenter ? _worldMapPresenter->ClubhouseCameraController() : nullptr;
  const bool inArea = camera && camera->TownAreasChanged()->contains(*_townAreaId);
  const bool building = _hudPresenter && *_hudPresenter->IsBuildModeActive();
  const bool show = !inArea && !building;
  if (show == _isVisible) return;
  _isVisible = show;
  if (show) {
    _fadeTween.PlayForward();
  } else {
    _fadeTween.PlayBackwards();
  }
}

void ClubhouseIndicator::FollowTarget() {
  if (!_indicatorHolder->IsActiveSelf()) return;
  if (!_worldMapPresenter || !_targetArea) return;
  const Ref<Camera> camera = _worldMapPresenter->ClubhouseCamera();
  if (!camera) return;
  const auto placed =
      PlaceIndicator(camera->WorldToScreen(GetTargetPosition()), Screen::Size(), _boundsTransform->Size());
  if (!placed) return;
  _arrowTransform->SetRotation(placed->ArrowRotation);
  // The HUD's buttons and Devade's hint stand over parts of the rectangle's border, and would hide the arrow and take
  // its taps: there it comes in along its line towards the middle, as far as it must to be seen and tapped whole.
  // Looking for covers walks the interface's items, so it is done a few times a second, and the arrow keeps the share
  // of the way that it found in between, while the camera moves.
  _indicatorHolder->SetAnchoredPosition(placed->AnchoredPosition * _reach);
  // The counter is raised after the test, so the first frame that gets here already looks for
  // covers.
  if (_framesSinceCovers++ % CoversCheckedEvery != 0) return;
  for (int step = 0; step < InwardSteps; ++step) {
    // With four steps the shares would be 1, 0.75, 0.5 and 0.25: the border comes first and the
    // middle is never reached.
    _reach = 1 - static_cast<float>(step) / InwardSteps;
    // The holder has to be moved before the test, as IsCovered reads the button's rectangle where
    // it now stands.
    _indicatorHolder->SetAnchoredPosition(placed->AnchoredPosition * _reach);
    if (!IsCovered()) return;
  }
  // Covered at every step: the arrow goes back to the border.
  _reach = 1;
  _indicatorHolder->SetAnchoredPosition(placed->AnchoredPosition);
}

// Tests the four corners and the centre; one covered point is enough to count as covered.
bool ClubhouseIndicator::IsCovered() const {
  const Rect button = _indicatorButton->GetNode().ScreenRect();
  for (const Vector2 corner : {button.Min, button.Max(), Vector2{button.Min.X, button.Max().Y},
                               Vector2{button.Max().X, button.Min.Y}, button.Center()}) {
    if (Input::IsCoveredFor(*_indicatorHolder, corner)) return true;
  }
  return false;
}

void ClubhouseIndicator::OnIndicatorClicked() {
  // While fading out the holder is still active and can be tapped, so such taps are ignored here.
  if (!_isVisible || !_worldMapPresenter) return;
  if (_hudPresenter && !HasFeature(*_hudPresenter->EnabledClubhouseFeatures(), ClubhouseFeatures::CameraMovement))
    return;
  if (const Ref<CameraController> camera = _worldMapPresenter->ClubhouseCameraController()) {
    camera->MoveCameraToPosition(GetTargetPosition(), *_cameraMoveTime);
  }
}

void ClubhouseIndicator::OnDestroy() {
  _subscriptions.End();
  // With auto-kill off the tween does not end by itself, and its callbacks use this object.
  _fadeTween.Kill();
}

}  // namespace Plumtide::Scenes::Clubhouse::UI::Town

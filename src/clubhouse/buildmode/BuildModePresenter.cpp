/*
 * Turns gestures on club items and camera stops into spot selections, and shows build mode on the
 * HUD. The presenter creates the item swap menu's presenter and shares the active flag and menu
 * state with it; selections go there through TrySelectItemSpot, and this code merely reads the
 * active flag. Long presses count while build mode is off, taps and camera stops while it is on.
 * The view follows the model through subscriptions, so the handlers write hold progress to the
 * model and never touch the widgets.
 */
#include "clubhouse/buildmode/BuildModePresenter.h"

#include <algorithm>

#include "clubhouse/buildmode/IItemSwapMenuManager.h"
#include "clubhouse/buildmode/ItemSwapMenuPresenter.h"
#include "clubhouse/characters/CharacterAnimations.h"
#include "clubhouse/delivery/IDeliveryItemsService.h"
#include "clubhouse/hud/SectionComponents.h"
#include "clubhouse/map/CameraController.h"
#include "clubhouse/sections/IClubHouseService.h"
#include "clubhouse/sfx/ClubhouseAudioSignals.h"
#include "clubhouse/world/ClubItemView.h"
#include "clubhouse/world/CustomizableSection.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "clubhouse/world/ItemSpot.h"
#include "engine/core/DynamicInjection.h"
#include "framework/core/signals/SignalBus.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using Plumtide::Scenes::Clubhouse::UI::Components::Map::IInputSystem;
using Plumtide::Scenes::Clubhouse::UI::HUD::Own::Domain::ClubhouseFeatures;

namespace Plumtide::Scenes::Clubhouse {
namespace {

constexpr Seconds ZoomTime = 800ms;
constexpr int InputPriority = 0;

// Finds the section by searching each one's spots for this very view. Null when no section lists
// it.
Ref<CustomizableSectionView> SectionHolding(const IWorldMapPresenter& world, const Ref<ItemSpotView>& spot) {
  for (const Ref<CustomizableSectionView>& section : world.AllSectionViews()) {
    if (section && std::ranges::find(section->ItemSpotViews(), spot) != section->ItemSpotViews().end()) return section;
  }
  return {};
}

}  // namespace

void BuildModeView::OnModelApplied(const std::shared_ptr<BuildModeModel>& model) {
  // Drops the subscriptions to the previous model first, even when the new one is null; otherwise
  // the old model would go on driving these widgets.
  _modelSubscriptions.Renew();
  if (!model) return;
  model->IsActive.Subscribe(_modelSubscriptions,
                            [this](bool active) { _buildModeAnimator->SetBool("buildmode", active); });
  model->IsLongPressActive.Subscribe(_modelSubscriptions, [this](bool active) { ShowLongPress(active); });
  model->LongPressPercentage.Subscribe(_modelSubscriptions,
                                       [this](float share) { _longPressIndicatorImage->SetFillAmount(share); });
  model->LongPressPosition.Subscribe(_modelSubscriptions,
                                     [this](Vector2 position) { _longPressIndicator->SetPosition(position); });
}

void BuildModeView::ShowLongPress(bool active) {
  // The node is activated before its tweens run forward. On release it is left active, so that the
  // tweens can be seen running back.
  if (active) _longPressIndicator->SetActive(true);
  for (const Ref<TweenAnimation>& animation : *_longPressIndicatorTweens) {
    if (!animation) continue;
    if (active) {
      animation->GetTween().PlayForward();
    } else {
      animation->GetTween().PlayBackwards();
    }
  }
}

BuildModePresenter::BuildModePresenter(Ref<BuildModeView> view, std::shared_ptr<BuildModeModel> model,
                                       std::shared_ptr<Generic::UI::TopBar::TopBarComponentPresenter> topBar)
    : PanelPresenter(std::move(view), std::move(model)), _topBar(std::move(topBar)) {}

Ref<IItemSwapMenuPresenter> BuildModePresenter::ItemSwapMenuPresenter() const { return _itemSwapMenuPresenter.get(); }

void BuildModePresenter::Initialize() {
  // The menu's model holds references to these two properties, so a change by either side is seen
  // by both, and this model has to outlive the menu's.
  auto swapMenuModel = std::make_shared<ItemSwapMenuModel>(Model->IsActive, Model->CurrentSwapMenuState);
  _itemSwapMenuPresenter =
      _container->Create<Clubhouse::ItemSwapMenuPresenter>(View->ItemSwapMenu(), std::move(swapMenuModel), _topBar);
  _itemSwapMenuPresenter->ItemBought.Subscribe(this, &BuildModePresenter::ItemSwapMenuPresenterOnItemBought);

  // Without an input system the gestures are left out, while the menu, the camera and the boxes
  // still work.
  _inputSystem = Engine::Core::DynamicInjection::TryResolve<IInputSystem>();
  if (_inputSystem) {
    // The handlers are kept in fields because unregistering has to pass the same ones again.
    _longPressed = {this, &BuildModePresenter::OnLongPressed};
    _fingerDown = {this, &BuildModePresenter::OnLongPressFingerDown};
    _pressStarted = {this, &BuildModePresenter::OnLongPressStarted};
    _pressUpdate = {this, &BuildModePresenter::OnLongPressUpdate};
    _pressCanceled = {this, &BuildModePresenter::OnLongPressCanceled};
    _tapped = {this, &BuildModePresenter::OnTapped};
    _inputSystem->RegisterLongPressableComponent<ClubItemView>(_longPressed, _fingerDown, _pressStarted, _pressUpdate,
                                                               _pressCanceled, InputPriority);
    _inputSystem->RegisterTapableComponent<ClubItemView>(_tapped, InputPriority);
  }
  if (const Ref<CameraController> camera = Camera()) {
    camera->StoppedMoving().Subscribe(_serviceSubscriptions, [this] { OnCameraStoppedMoving(); });
  }
  Model->IsActive.Subscribe(_modelSubscriptions, [this](bool active) { OnBuildModeActiveChanged(active); });
  if (_characterAnimationManager) _characterAnimationManager->SetBuildModeActive(Model->IsActive);
}

void BuildModePresenter::OnDispose() {
  // Gestures are cut off first, so that none can reach the menu's presenter once it is disposed.
  UnsubscribeAccessingBuildMode();
  if (_itemSwapMenuPresenter) {
    _itemSwapMenuPresenter->ItemBought.Unsubscribe(this, &BuildModePresenter::ItemSwapMenuPresenterOnItemBought);
    _itemSwapMenuPresenter->Dispose();
  }
  _presenters.End();
  _serviceSubscriptions.End();
  _modelSubscriptions.End();
}

void BuildModePresenter::UnsubscribeAccessingBuildMode() {
  if (!_inputSystem) return;
  _inputSystem->UnregisterLongPressableComponent<ClubItemView>(_longPressed, _fingerDown, _pressStarted, _pressUpdate,
                                                               _pressCanceled);
  _inputSystem->UnregisterTapableComponent<ClubItemView>(_tapped);
  // Makes a second call do nothing, and makes the press handlers that need the threshold return
  // early.
  _inputSystem = nullptr;
}

void BuildModePresenter::OnEmptyClubhouseBoxesClicked(const ClubhouseEmptySectionBox& sectionBox) {
  // The box fills up while a delivery arrives or opens.
  if (_deliveryItemsService->DeliveryTruckActive || _deliveryItemsService->DeliveryBoxOpening) return;
  const auto& entity = sectionBox.SectionEntity();
  if (!entity || !_itemSwapMenuPresenter || !_worldMapPresenter) return;
  for (const Ref<CustomizableSectionView>& section : _worldMapPresenter->AllSectionViews()) {
    // Compares addresses: the click belongs to the section that owns this very box object.
    if (section && section->SectionBox().Get() == &sectionBox) {
      _itemSwapMenuPresenter->SelectFirstAvailableSpot(section);
      return;
    }
  }
}

bool BuildModePresenter::CanEnter() const {
  // False once build mode is on, which keeps a long press from entering it twice and leaves
  // selection to taps.
  return HasFeature(*Model->EnabledClubhouseFeatures, ClubhouseFeatures::SpotSelection) && !*Model->IsActive;
}

void BuildModePresenter::OnLongPressFingerDown(const Views& views, const Finger&) {
  if (!CanEnter()) return;
  // Uses the same choice as the selection does, so the item that bounces is the one a completed
  // hold would select.
  if (const Ref<ItemSpotView> spot = GetHighestPriorityItemSpot(views); spot && spot->ItemView()) {
    spot->ItemView()->DoBounce();
  }
  _signalSender->SendEmpty<Signals::Audio::BuildMode::ClubItemTapped>();
}

void BuildModePresenter::OnLongPressStarted(const Views&, const Finger& finger) {
  if (!CanEnter() || !_inputSystem) return;
  Model->IsLongPressActive = true;
  Model->LongPressPosition = CameraController::GetCanvasPositionForCameraPixelPosition(finger.ScreenPosition);
  // The share of the hold that is done: a finger down for 0.3 s against a threshold of 1.2 s gives
  // 0.25.
  Model->LongPressPercentage = static_cast<float>(finger.Age() / _inputSystem->LongPressThreshold());
}

void BuildModePresenter::OnLongPressUpdate(const Views&, const Finger& finger) {
  if (!CanEnter() || !_inputSystem) return;
  Model->LongPressPercentage = static_cast<float>(finger.Age() / _inputSystem->LongPressThreshold());
}

// Has no CanEnter check, so the indicator goes away even if spot selection was switched off during
// the hold.
void BuildModePresenter::OnLongPressCanceled(const Views&, const Finger&) { Model->IsLongPressActive = false; }

void BuildModePresenter::OnLongPressed(const Views& views, const Finger&) {
  // Ends the indicator whether or not the selection goes ahead. CanEnter is then asked again, as
  // things may have changed since the press began.
  Model->IsLongPressActive = false;
  if (CanEnter()) TrySelectHighestPriorityItem(views);
}

void BuildModePresenter::OnTapped(const Views& views) {
  // Taps select just while the menu is in its spot state; in its other states they are ignored.
  if (!*Model->IsActive || *Model->CurrentSwapMenuState != SwapMenuState::ItemSpot) return;
  TrySelectHighestPriorityItem(views);
  _signalSender->SendEmpty<Signals::Audio::BuildMode::ClubItemTapped>();
}

// Of the spots under the finger, the one drawn on top; of equals, the one reported later.
Ref<ItemSpotView> BuildModePresenter::GetHighestPriorityItemSpot(const Views& views) const {
  Ref<ItemSpotView> best;
  for (const Ref<ClubItemView>& view : views) {
    const Ref<ItemSpotView> spot = view ? view->SpotView : nullptr;
    // For layers 2, 5, 5 the third view wins, since an equal layer replaces the best so far. Views
    // without a spot are passed over.
    if (spot && (!best || spot->TappingSortingLayer() >= best->TappingSortingLayer())) best = spot;
  }
  return best;
}

// Takes the views by value because callers do not await the task: its own copy stays valid after
// the input callback returns.
Task<> BuildModePresenter::TrySelectHighestPriorityItem(Views views) {
  const Ref<ItemSpotView> spot = GetHighestPriorityItemSpot(views);
  if (!spot || !_worldMapPresenter) co_return;
  const auto section = _clubHouseService->Model().FindSection(spot->SectionType);
  // Spots in a locked or unknown section cannot be selected.
  if (!section || !*section->IsUnlocked()) co_return;
  const Ref<CustomizableSectionView> sectionView = SectionHolding(*_worldMapPresenter, spot);
  co_await _itemSwapMenuPresenter->TrySelectItemSpot(spot, sectionView, std::nullopt, SwapMenuState::ItemSpot);
}

// After a drag by the player, the spot nearest to the middle of the view is chosen.
void BuildModePresenter::OnCameraStoppedMoving() {
  if (!HasFeature(*Model->EnabledClubhouseFeatures, ClubhouseFeatures::SpotSelection) || !*Model->IsActive) return;
  const Ref<CameraController> camera = Camera();
  const Ref<Platform::Camera> lens = camera ? camera->Camera() : nullptr;
  // A camera can only come from the world map presenter, so past this check that presenter is
  // present and is used without another test.
  if (!lens) return;

  std::vector<Ref<ItemSpotView>> spots;
  for (const Ref<CustomizableSectionView>& section : _worldMapPresenter->AllSectionViews()) {
    const auto entity = section ? section->SectionEntity() : nullptr;
    // Spots of locked sections are left out before sorting, so they can never be the nearest.
    if (!entity || !*entity->IsUnlocked()) continue;
    for (const Ref<ItemSpotView>& spot : section->ItemSpotViews()) {
      if (spot) spots.push_back(spot);
    }
  }
  const Vector2 centre = lens->Position();
  // Squared lengths sort in the same order as distances and need no root: offsets (3, 4) and (0,
  // 6) give 25 and 36, so the first is nearer. Spots equally far keep the order of their sections.
  std::ranges::stable_sort(spots, {}, [centre](const Ref<ItemSpotView>& spot) {
    return (spot->GetNode().Position() - centre).LengthSquared();
  });
  // The whole list is sorted, not just searched for its minimum, because the nearest spot may be
  // refused and the next one then has its turn.
  const auto nearest =
      std::ranges::find_if(spots, [this](const auto& spot) { return _itemSwapMenuManager->CanSelectSpot(spot); });
  // With no selectable spot at all, the menu closes instead of staying on the earlier one.
  if (nearest == spots.end()) {
    _itemSwapMenuPresenter->CloseMenu();
    return;
  }
  _itemSwapMenuPresenter->TrySelectItemSpot(*nearest, SectionHolding(*_worldMapPresenter, *nearest), std::nullopt,
                                            SwapMenuState::ItemSpot);
}

Ref<CameraController> BuildModePresenter::Camera() const {
  return _worldMapPresenter ? _worldMapPresenter->ClubhouseCameraController() : nullptr;
}

void BuildModePresenter::OnBuildModeActiveChanged(bool active) {
  const Ref<CameraController> camera = Camera();
  if (!camera) return;
  // A smaller orthographic size shows less of the world. With the view's defaults, entering goes
  // from 5 to 4.5, nine tenths of the former height, and leaving goes back.
  camera->SetOrthograpicSize(active ? View->BuildModeZoomSize() : View->DefaultZoomSize(), ZoomTime);
}

}  // namespace Plumtide::Scenes::Clubhouse

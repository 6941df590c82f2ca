/*
 * Shows a delivered item going into its section's box. ShowInSection puts the item alone in the
 * menu and sends the camera to the box; when the camera arrives, FlyIntoBox gets an emitter, waits
 * for the picture and launches the flight. The box's count goes up when the flight lands, or
 * earlier on the paths that give the flight up, so a change to any exit has to consider who counts
 * the item. `_runningEmitter` is set only while a flight is in the air.
 */
#include "clubhouse/buildmode/swapmenu/SectionFlyIn.h"

#include "clubhouse/buildmode/IItemSwapMenuManager.h"
#include "clubhouse/buildmode/swapmenu/SpotSelection.h"
#include "clubhouse/buildmode/swapmenu/SwapMenuChoice.h"
#include "clubhouse/hud/SectionComponents.h"
#include "clubhouse/map/CameraController.h"
#include "clubhouse/world/CustomizableSection.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "framework/core/logging/PTDLogType.h"
#include "platform/tasks/Waits.h"
#include "ui/factories/IGenericUiFactory.h"
#include "ui/particles/ParticleEmitSettings.h"
#include "ui/particles/TargetedParticleEmitter.h"

using Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::TargetedParticleEmitter;
using Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::RewardParticles::
    PositionParticleEmitSettings;
using Plumtide::Scenes::Generic::UI::ParticleControllers::TargetedParticleEmitter::RewardParticles::Domain::
    RewardParticleType;

namespace Plumtide::Scenes::Clubhouse {
namespace {

constexpr int FlyInSortingOrder = 50;

}  // namespace

void SectionFlyIn::Dispose() {
  // `false` ends the flight without its completion, which would count the item.
  if (_runningEmitter) _runningEmitter->KillAnimation(false);
  EndLifetime();
}

void SectionFlyIn::ShowInSection(const ClubItemShowData& showData) {
  int selectedIndex = 0;
  // The menu is asked for with a list of this one item, so the returned index is not needed and
  // entry 0 is chosen below.
  const auto menu = _itemSwapMenuManager->GetSwapMenuData({showData.NewItem->Data}, showData.NewItem, selectedIndex);
  _model->CurrentMenuData = menu;
  _choice->SetCurrentSelectedItem(0, false);
  _model->Clear();

  const int type = showData.NewItem->Data->SectionType;
  Ref<CustomizableSectionView> section;
  for (const Ref<CustomizableSectionView>& candidate : _worldMapPresenter->AllSectionViews()) {
    if (candidate && candidate->SectionType() == type) {
      section = candidate;
      break;
    }
  }
  if (!section) {
    CVLog::LogError(PTDLogType::Customization, "Failed to find section with type {0} for club item {1}", type,
                    showData.NewItem->Data->AssetName);
    return;
  }
  // SelectionMarks follows this property: it marks the section and puts its name and picture in
  // the menu.
  _model->CurrentSectionView = section;

  const Ref<ClubhouseEmptySectionBox> box = section->SectionBox();
  const Ref<CameraController> camera = _worldMapPresenter->ClubhouseCameraController();
  // With no camera there can be no flight, so the item is counted at once.
  if (!camera || !box) {
    if (box) box->IncrementCount();
    return;
  }
  // Tells the kill callback whether the move got to its end. From then on FlyIntoBox sees to the
  // count, and a kill after completion must not add a second one.
  const auto completed = std::make_shared<bool>(false);
  Tween move = camera->MoveCameraToPosition(box->GetNode().Position(), SpotSelection::CameraMoveTime,
                                            {this, [this, completed, menu, section] {
                                               *completed = true;
                                               FlyIntoBox(menu, section);
                                             }});
  // A move that is cut short still counts the item in.
  move.OnKill({this, [completed, box] {
                 if (!*completed && box) box->IncrementCount();
               }});
}

// Menu and section are taken by value, so they last through the waits. The view, box and emitter
// can vanish during a wait, which is why they are tested again after it.
Task<> SectionFlyIn::FlyIntoBox(std::shared_ptr<SwapMenuData> menu, Ref<CustomizableSectionView> section) {
  const Ref<ClubhouseEmptySectionBox> box = section ? section->SectionBox() : nullptr;
  if (!_view || !box) co_return;
  const Ref<TargetedParticleEmitter> emitter =
      co_await _genericUiFactory->RequestTargetedParticleEmitter(RewardParticleType::ClubItems, &_view->GetNode());
  if (!emitter) {
    if (box) box->IncrementCount();
    co_return;
  }
  const SwapMenuEntry first = menu->PossibleItems.empty() ? nullptr : menu->PossibleItems.front();
  // Also ends when there is no entry to wait for or the emitter is gone, as otherwise the wait
  // might never finish.
  co_await WaitUntil([&] { return !first || static_cast<bool>(*first->Sprite) || !emitter; });
  if (!emitter || !_view || !box) {
    if (box) box->IncrementCount();
    co_return;
  }
  const Ref<ItemSwapMenuItemComponent> component = _view->SelectedItemComponent();
  // Done may have been pressed during the wait. The menu then belongs to the next item, and the
  // selected component would give the wrong starting point, so this item is counted without
  // flying.
  if (*_model->CurrentMenuData != menu || !first || !component) {
    box->IncrementCount();
    emitter->KillAnimation(false);
    co_return;
  }
  const Node& centre = *component->CenterTransform();
  // Entry and box are both taken by their screen positions and converted through the view's node,
  // which puts the two ends of the flight in the same space.
  const Vector2 origin = _view->GetNode().ScreenToWorld(centre.ScreenPosition());
  const Vector2 target = _view->GetNode().ScreenToWorld(box->CenterTransform()->ScreenPosition());
  auto settings = std::make_shared<PositionParticleEmitSettings>(origin, target);
  settings->ParticleAmount = 1;
  settings->Interval = 1s;
  settings->SortingLayer = WindowLayer::Screen;
  settings->SortingOrder = FlyInSortingOrder;
  settings->Sprite = *first->Sprite;
  settings->OnAnimationComplete = {this, [this, box] {
                                     if (box) box->IncrementCount();
                                     _runningEmitter = nullptr;
                                   }};
  // Set before the start, so that the completion, however soon it comes, clears it and is not
  // overwritten.
  _runningEmitter = emitter;
  emitter->ApplyModel(settings);
}

// The field is emptied before the kill, so a second call finds nothing to land. An item whose
// flight has not started is not touched here.
void SectionFlyIn::LandRunningFlight() {
  // Its completion counts the item into the box.
  if (const Ref<TargetedParticleEmitter> emitter = std::exchange(_runningEmitter, nullptr)) {
    emitter->KillAnimation(true);
  }
}

}  // namespace Plumtide::Scenes::Clubhouse

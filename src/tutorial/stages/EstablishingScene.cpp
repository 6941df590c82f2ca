/*
 * Runs a scripted scene in the clubhouse: it clears the HUD, darkens the inside rooms, pans the
 * camera between dialogs, and restores the colour before the last dialog. HideUnUsedUi waits for
 * the HUD and strips it; PlaySequence then goes through the steps in order, awaiting each one. The
 * world map supplies both the camera and the sections that are tinted. At the end the HUD is
 * closed and the manager is told that the stage is complete.
 */
#include "tutorial/stages/EstablishingScene.h"

#include "clubhouse/IClubhouseUIMapper.h"
#include "clubhouse/hud/IClubhouseHudPresenter.h"
#include "clubhouse/hud/IClubhouseHudView.h"
#include "clubhouse/world/CustomizableSection.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "clubhouse/world/ItemSpot.h"
#include "platform/tweens/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/world/Camera.h"
#include "services/analytics/milestone/domain/FtueEventTypes.h"
#include "tutorial/IFtueManager.h"
#include "tutorial/stages/ClubhouseStageHud.h"
#include "ui/topbar/TopBarComponentView.h"

namespace Plumtide::Scenes::FTUE::EstablishingScene::UI {

using Clubhouse::UI::HUD::Own::Domain::ClubhouseFeatures;
using Engine::Tracking::Domain::FtueEventCategoryTypes;
using Engine::Tracking::Domain::FtueEventStepTypes;

std::string EstablishingScenePresenter::AnalyticsCategory() const {
  return std::string(FtueEventCategoryTypes::EstablishingScene);
}

Routine EstablishingScenePresenter::HideUnUsedUi() {
  // The HUD may not be made yet when the stage starts, and all that follows dereferences its view.
  co_await WaitUntil([this] { return static_cast<bool>(HudViewOf(*_clubhouseUiMapper)); });
  const Ref<Clubhouse::IClubhouseHudView> hud = HudViewOf(*_clubhouseUiMapper);
  HideItemSwapMenu(*hud);
  const Ref<Generic::UI::TopBar::TopBarComponentView> topBar = hud->TopBarView();
  topBar->LevelButton->SetActive(false);
  // Each routine is moved into StartRoutine, which runs it beside this one, so the loop does not
  // wait for them.
  for (Routine& keep : KeepAddButtonsInactive(*this, *topBar)) StartRoutine(std::move(keep));
  topBar->InventoryButton->SetActive(false);
  DeactivateHudFeatures(*hud);
  _clubhouseHudPresenter->SetClubhouseInteractable(ClubhouseFeatures::None);
  for (const auto& section : _worldMap->AllSectionViews()) {
    // The conditional gives an empty node for a missing section, so one test covers both a missing
    // section and a missing lock.
    if (const Ref<Node> lock = section ? section->LockTransform() : Ref<Node>()) lock->SetActive(false);
  }
}

Routine EstablishingScenePresenter::PlaySequence() {
  SetCameraToStart();
  co_await EndOfFrame();
  SetColorOfInsideSections(true);
  co_await Delay(1s);
  co_await TriggerDialog("EstablishingScene_1", 0.5s);

  // Each event goes out after the step it names has ended: a player who leaves during the pan has
  // sent EstablishingDialog1 but not EstablishingCamera.
  SendDefaultAnalyticsEvent(std::string(FtueEventStepTypes::EstablishingDialog1));
  co_await MoveCameraToPosition(View->CameraEnd(), 2s);

  SendDefaultAnalyticsEvent(std::string(FtueEventStepTypes::EstablishingCamera));
  co_await TriggerDialog("EstablishingScene_2", 0.5s);

  SendDefaultAnalyticsEvent(std::string(FtueEventStepTypes::EstablishingDialog2));
  SetColorOfInsideSections(false);
  co_await Delay(0.5s);
  co_await TriggerDialog("EstablishingScene_3", 0.5s);

  SendDefaultAnalyticsEvent(std::string(FtueEventStepTypes::EstablishingDialog3));
  // The HUD is closed before the stage is reported as complete, so whatever that report starts
  // does not find this stage's stripped HUD still open.
  CloseHud(_clubhouseHudPresenter.Get());
  _ftueManager->NotifyCurrentStageCompleted();
}

void EstablishingScenePresenter::SetCameraToStart() {
  if (const Ref<Camera> camera = _worldMap->ClubhouseCamera()) camera->SetPosition(View->CameraStart());
}

// The pan ends with the stage's view, as its routines do. It moves in the camera's plane, whose depth it keeps.
Routine EstablishingScenePresenter::MoveCameraToPosition(Vector2 target, Seconds time) {
  const Ref<Camera> camera = _worldMap->ClubhouseCamera();
  if (!camera) co_return;
  // The flag is shared with the tween's callback, so it stays valid whichever of the two, this
  // routine or the callback, is destroyed first.
  const auto arrived = std::make_shared<bool>(false);
  Tween move = Tween::To<Vector2>({View.Get(), [camera] { return camera ? camera->Position() : Vector2{}; }},
                                  {View.Get(),
                                   [camera](const Vector2& at) {
                                     if (camera) camera->SetPosition(at);
                                   }},
                                  target, time);
  move.OnComplete({View.Get(), [arrived] { *arrived = true; }});
  // Losing the camera ends the wait as well; otherwise a pan cut short by the map's removal could
  // hold the sequence forever.
  co_await WaitUntil([arrived, camera] { return *arrived || !camera; });
}

// Tints the item spots and locked pictures of the inside sections, dark or back to white. Sections
// that are not inside keep their colour.
void EstablishingScenePresenter::SetColorOfInsideSections(bool shouldBeDark) {
  const Color tint = shouldBeDark ? View->DarkClubhouseColor() : Color{1, 1, 1, 1};
  // Read before the loop, because the loop fills the list: testing the list inside it would stop
  // the gathering after the first section that has pictures.
  const bool collects = _sectionLockedSprites.empty();
  for (const auto& section : _worldMap->AllSectionViews()) {
    if (!section || !section->IsSectionInside()) continue;
    for (const auto& spot : section->ItemSpotViews()) {
      if (spot) spot->ForceSetColor(tint);
    }
    if (!collects || !section->LockedBackground()) continue;
    for (const Ref<Image>& sprite : section->LockedBackground()->GetComponentsInChildren<Image>()) {
      // Only pictures showing at the time of gathering are kept. The later call with white goes
      // through this same list, so it restores the ones that were darkened.
      if (sprite->IsActiveAndEnabled()) _sectionLockedSprites.push_back(sprite);
    }
  }
  for (const auto& sprite : _sectionLockedSprites) {
    if (sprite) sprite->SetColor(tint);
  }
}

}  // namespace Plumtide::Scenes::FTUE::EstablishingScene::UI

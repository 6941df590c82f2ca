/*
 * Leads the player on the clubhouse map from a story to the bingo hall's lock, through the unlock
 * dialog and on to the play button. HideUnUsedUi narrows the clubhouse down to these steps, and
 * PlaySequence waits at each one for the state that shows it was taken: the dialog's presence,
 * then the section's unlocked flag. If the hall is already unlocked, the sequence goes straight to
 * the play button. Pressing that button completes the stage with the manager.
 */
#include "tutorial/stages/SectionUnlockingFtue.h"

#include "clubhouse/IClubhouseUIMapper.h"
#include "clubhouse/hud/IClubhouseHudPresenter.h"
#include "clubhouse/hud/IClubhouseHudView.h"
#include "clubhouse/hud/SectionUnlockDialogView.h"
#include "clubhouse/map/CameraController.h"
#include "clubhouse/sections/domain/SectionTypes.h"
#include "clubhouse/world/CustomizableSection.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/extensions/WidgetExtensions.h"
#include "framework/core/windows/IWindowManagerFactory.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "services/analytics/milestone/domain/FtueEventTypes.h"
#include "tutorial/IFtueManager.h"
#include "tutorial/stages/ClubhouseStageHud.h"
#include "ui/topbar/TopBarComponentView.h"

namespace Plumtide::Scenes::FTUE::SectionUnlocking::UI {

using Clubhouse::UI::HUD::Own::Domain::ClubhouseFeatures;
using Engine::Tracking::Domain::FtueEventCategoryTypes;
using Engine::Tracking::Domain::FtueEventStepTypes;
namespace SectionTypes = Services::Clubhouse::SectionTypes;

namespace {

constexpr int HandOrder = 300;

bool IsBingoHall(const Ref<Clubhouse::CustomizableSectionView>& section) {
  return section && section->SectionType() == SectionTypes::BingoHall;
}

}  // namespace

std::string SectionUnlockingFtuePresenter::AnalyticsCategory() const {
  return std::string(FtueEventCategoryTypes::TutorialSectionUnlocking);
}

void SectionUnlockingFtuePresenter::StartSequence() {
  // Set before the sequence starts, because HandParent returns it for the hands made later;
  // without a canvas it stays empty.
  if (const Ref<Canvas> canvas = _windowManagerFactory->GetMainCanvas()) _canvasRect = &canvas->GetNode();
  FtueControllerPresenter::StartSequence();
}

Routine SectionUnlockingFtuePresenter::HideUnUsedUi() {
  // Comes before the wait, so that the map is already held still while the HUD is not there yet.
  if (const auto camera = _worldMap->ClubhouseCameraController()) camera->DisableMoveOverride = true;
  co_await WaitUntil([this] { return static_cast<bool>(HudViewOf(*_clubhouseUiMapper)); });
  const Ref<Clubhouse::IClubhouseHudView> hud = HudViewOf(*_clubhouseUiMapper);
  _clubhouseHudPresenter->SetClubhouseInteractable(ClubhouseFeatures::SectionUnlocking);
  // The HUD's own handler would ask for the lobby; the stage's end takes the button instead.
  CV::Framework::Core::Extensions::UIButtonExtensions::RemoveAllListeners(hud->PlayButton());
  HideItemSwapMenu(*hud);
  const Ref<Generic::UI::TopBar::TopBarComponentView> topBar = hud->TopBarView();
  StartRoutine(KeepButtonNotInteractable(topBar->LevelButton.Get()));
  for (Routine& keep : KeepAddButtonsInactive(*this, *topBar)) StartRoutine(std::move(keep));
  topBar->InventoryButton->SetActive(false);
  for (const Ref<Button>& button : {hud->CatalogButton(), hud->MissionButton(), hud->InboxButton(), hud->SocialButton(),
                                    hud->RegistrationButton(), hud->InventoryButton()}) {
    if (button) button->SetActive(false);
  }
  if (const auto compass = hud->CompassNode()) compass->SetActive(false);
  // The bingo hall keeps its lock, which the hand will point at; sections without a view or a lock
  // are passed over.
  for (const auto& section : _worldMap->AllSectionViews()) {
    if (IsBingoHall(section)) continue;
    if (const Ref<Node> lock = section ? section->LockTransform() : Ref<Node>()) lock->SetActive(false);
  }
}

Routine SectionUnlockingFtuePresenter::PlaySequence() {
  const Ref<Clubhouse::CustomizableSectionView> bingoHall = FindBingoHall();
  // The section is looked up only once, so its view has to exist when the sequence starts; its
  // entity and the HUD may come later.
  co_await WaitUntil([&] { return bingoHall && bingoHall->SectionEntity() && HudViewOf(*_clubhouseUiMapper); });

  if (*bingoHall->SectionEntity()->IsUnlocked()) {
    // Played again after the build: only the way to the next round is left.
    co_await Delay(1s);
  } else {
    co_await TriggerDialog("SectionUnlocking_1");

    SendDefaultAnalyticsEvent(std::string(FtueEventStepTypes::SectionUnlockingDialog1));
    if (FindBingoHall()) {
      // Takes a function instead of a point, so that the position can be worked out again as the
      // map or the canvas changes.
      CreateHandPointerToTarget({this, [this] { return LockPositionOnCanvas(); }}, WindowLayer::Screen, HandOrder);
    }
    co_await WaitUntil([this] { return static_cast<bool>(_clubhouseUiMapper->SectionUnlockDialogView()); });

    SendDefaultAnalyticsEvent(std::string(FtueEventStepTypes::SectionUnlockingSectionClicked));
    DeleteHandPointer();
    // If the dialog is of another type, it stays as it is and the sequence still goes on to wait
    // for the unlocking.
    if (auto* dialog =
            dynamic_cast<Clubhouse::SectionUnlockDialogView*>(_clubhouseUiMapper->SectionUnlockDialogView().Get())) {
      // Without the close button and the overlay click the player stays with the build; a closed
      // dialog would leave the sequence waiting, with its hand already deleted.
      if (const auto close = dialog->CloseButton()) close->SetActive(false);
      dialog->RemoveOverlayClickSubscription();
      if (const auto label = dialog->BuildText()) label->SetText(Localize("btn_fixup"));
    }
    co_await WaitUntil([this] { return IsBingoHallUnlocked(); });

    SendDefaultAnalyticsEvent(std::string(FtueEventStepTypes::SectionUnlockingBuildClicked));
    co_await Delay(2s);
    co_await TriggerDialog("SectionUnlocking_2");
    SendDefaultAnalyticsEvent(std::string(FtueEventStepTypes::SectionUnlockingDialog3));
  }

  if (const auto hud = HudViewOf(*_clubhouseUiMapper)) {
    // The stage's handler is added only now, so an earlier press does not complete the stage.
    // HideUnUsedUi must have removed the old listeners before this, or this one could go with
    // them.
    hud->PlayButton()->Clicked.Subscribe(this, &SectionUnlockingFtuePresenter::OnPlayButtonClicked);
  }
  CreateHandPointerToTarget({this, [this] { return PlayButtonPosition(); }}, WindowLayer::Screen, HandOrder);
}

void SectionUnlockingFtuePresenter::OnPlayButtonClicked() {
  SendDefaultAnalyticsEvent(std::string(FtueEventStepTypes::SectionUnlockingPlayClicked));
  _ftueManager->NotifyCurrentStageCompleted();
}

Ref<Clubhouse::CustomizableSectionView> SectionUnlockingFtuePresenter::FindBingoHall() const {
  for (const auto& section : _worldMap->AllSectionViews()) {
    if (IsBingoHall(section)) return section;
  }
  return {};
}

// Goes through the views afresh at each poll instead of relying on the one PlaySequence found at
// the start; a section without an entity counts as locked.
bool SectionUnlockingFtuePresenter::IsBingoHallUnlocked() const {
  for (const auto& section : _worldMap->AllSectionViews()) {
    if (IsBingoHall(section) && section->SectionEntity() && *section->SectionEntity()->IsUnlocked()) return true;
  }
  return false;
}

// The lock stands in the map's world and the hand on the canvas, so the camera converts the
// position. Without a camera or a lock the result is the zero vector.
Vector2 SectionUnlockingFtuePresenter::LockPositionOnCanvas() const {
  const auto camera = _worldMap->ClubhouseCameraController();
  const auto bingoHall = FindBingoHall();
  const Ref<Node> lock = bingoHall ? bingoHall->LockTransform() : Ref<Node>();
  if (!camera || !lock) return {};
  return camera->GetCanvasWorldPositionForWorldPosition(lock->Position());
}

// The button belongs to the HUD, so its node's position is used without the camera's conversion.
Vector2 SectionUnlockingFtuePresenter::PlayButtonPosition() const {
  const auto hud = HudViewOf(*_clubhouseUiMapper);
  return hud && hud->PlayButton() ? hud->PlayButton()->GetNode().Position() : Vector2{};
}

}  // namespace Plumtide::Scenes::FTUE::SectionUnlocking::UI

#pragma once

// What the onboardings of the town's districts share: the HUD held back while the player is led to a district's lock,
// the camera's moves, and the unlocking itself.

#include <memory>

#include "clubhouse/IClubhouseUIMapper.h"
#include "clubhouse/hud/IClubhouseHudPresenter.h"
#include "clubhouse/hud/IClubhouseHudView.h"
#include "clubhouse/hud/SectionUnlockDialogView.h"
#include "clubhouse/map/CameraController.h"
#include "clubhouse/sections/IClubHouseService.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "platform/widgets/Button.h"
#include "tutorial/controller/OnboardingControllerPresenter.h"
#include "tutorial/onboarding/OnboardingTriggerChecker.h"
#include "tutorial/onboarding/SectionOnboardingTrigger.h"
#include "ui/topbar/TopBarComponentView.h"

namespace Plumtide::Scenes::Onboarding {

using Scenes::Clubhouse::UI::HUD::Own::Domain::ClubhouseFeatures;

/// Where a point of the world shows on the HUD, or the origin without a camera or a point. The hand takes the origin
/// for no target, so a point that the camera has brought to the very middle of the screen is nudged off it.
Vector2 PointOnTheHud(const Ref<Scenes::Clubhouse::CameraController>& camera, const Ref<Node>& worldObject);

/// Shows or hides the HUD's ways out of the hub. The top bar's add buttons stay hidden either way, until the
/// currency displays refresh them.
void SetHudButtonsVisible(Scenes::Clubhouse::IClubhouseHudView& hud, bool visible);

template <class TView, class TModel>
class SectionOnboardingPresenter : public Scenes::FTUE::OnboardingControllerPresenter<TView, TModel> {
 public:
  using Scenes::FTUE::OnboardingControllerPresenter<TView, TModel>::OnboardingControllerPresenter;

 protected:
  static constexpr int PointerOrder = 300;

  Ref<Node> HandParent() const override {
    const auto hud = HudView();
    return hud ? hud->HudNode() : Ref<Node>();
  }

  Ref<Scenes::Clubhouse::IClubhouseHudView> HudView() const {
    return dynamic_cast<Scenes::Clubhouse::IClubhouseHudView*>(_uiMapper->ClubhouseHudView().Get());
  }

  /// The world is free for an event, and the HUD is there.
  Routine WaitForTheHub() {
    co_await WaitUntil([this] { return _worldMapPresenter->IsEventAvailable() && HudView(); });
  }

  /// Closes the world's event gate and holds the HUD: only what the sequence points at can be tapped.
  void LockHud() {
    _worldMapPresenter->SetEventAvailable(false);
    _hudPresenter->SetClubhouseInteractable(ClubhouseFeatures::None);
    const auto hud = HudView();
    SetHudButtonsVisible(*hud, false);
    const auto topBar = hud->TopBarView();
    if (!topBar) return;
    for (const auto& currency : topBar->AllCurrencyComponents()) {
      if (currency) this->StartRoutine(this->KeepSceneObjectInactive(&currency->AddButton().GetNode()));
    }
    this->StartRoutine(this->KeepButtonNotInteractable(topBar->InventoryButton.Get()));
  }

  /// Gives the player the hub back. Every routine of the view stops, the sequence's own too: it goes no further than
  /// its next wait.
  void ResetFtueSettings() {
    _hudPresenter->SetClubhouseInteractable(ClubhouseFeatures::All);
    _worldMapPresenter->SetEventAvailable(true);
    GiveBackTheScene();
    this->StopAllRoutines();
    this->DeleteHandPointer();
    if (const auto hud = HudView()) SetHudButtonsVisible(*hud, true);
  }

  /// What else the sequence has changed in the scene, undone.
  virtual void GiveBackTheScene() {}

  /// Ends the sequence without recording it, with the hub given back: the trigger may start it again.
  void EndUnrecorded() {
    ResetFtueSettings();
    if (const auto checker = this->TriggerChecker()) checker->StopSequence();
  }

  void SetFeatures(ClubhouseFeatures features) { _hudPresenter->SetClubhouseInteractable(features); }

  Routine ZoomAndMoveCamera(float orthographicSize, Seconds time, Vector2 target) {
    const auto camera = _worldMapPresenter->ClubhouseCameraController();
    if (!camera) co_return;
    camera->SetOrthograpicSize(orthographicSize, time);
    const auto arrived = std::make_shared<bool>(false);
    camera->MoveCameraToPosition(target, time, {this, [arrived] { *arrived = true; }});
    co_await WaitUntil([arrived] { return *arrived; });
  }

  /// Where a point of the world shows on the HUD, or the origin without a camera.
  Vector2 OnTheHud(Ref<Node> worldObject) const {
    return PointOnTheHud(_worldMapPresenter->ClubhouseCameraController(), worldObject);
  }

  /// Points at the lock until the unlock dialog is up, which it then keeps open, and waits for the section to be
  /// built and its clouds to go. `SectionUnlocked` stays false when the player cannot pay, or the dialog has gone
  /// with nothing built.
  Routine UnlockSection(std::shared_ptr<Services::Clubhouse::PtdSectionEntity> section, Ref<Node> lock) {
    SectionUnlocked = false;
    if (!IsAffordableOrUnlocked(*section)) co_return;
    SetFeatures(ClubhouseFeatures::SectionUnlocking);
    co_await this->PointAtPositionAndWaitUntil(0.3s, {this, [this, lock] { return OnTheHud(lock); }},
                                               {this, [this] { return bool(_uiMapper->SectionUnlockDialogView()); }},
                                               WindowLayer::Screen, PointerOrder);

    const Ref<Scenes::Clubhouse::SectionUnlockDialogView> dialog =
        dynamic_cast<Scenes::Clubhouse::SectionUnlockDialogView*>(_uiMapper->SectionUnlockDialogView().Get());
    if (!dialog) co_return;
    if (const auto close = dialog->CloseButton()) close->SetActive(false);
    dialog->RemoveOverlayClickSubscription();
    co_await WaitUntil([&] { return *section->IsUnlocked() || !dialog; });
    if (!*section->IsUnlocked()) co_return;
    co_await Delay(3s);
    SectionUnlocked = true;
  }

  bool SectionUnlocked = false;

  Inject<Scenes::Clubhouse::IClubhouseHudPresenter> _hudPresenter;
  Inject<Services::Clubhouse::IClubHouseService> _clubHouseService;
  Inject<Scenes::Clubhouse::Mapper::IClubhouseUIMapper> _uiMapper;
  Inject<Scenes::Clubhouse::IWorldMapPresenter> _worldMapPresenter;
};

}  // namespace Plumtide::Scenes::Onboarding

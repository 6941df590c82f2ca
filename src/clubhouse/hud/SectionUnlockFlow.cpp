/*
 * Leads the player from a locked section to its build. Taps on a lock or a box, and signals from
 * other screens, end in TryOpenDialog, which shows the level still needed or opens the dialog. The
 * dialog's build button closes it and calls the service, and the SectionBought signal then brings
 * a sound or an error toast. A request by signal first moves the camera, and the world's event
 * flag is held down during that move. The signal and dialog subscriptions share one scope, which
 * EndView and Dispose renew.
 */
#include "clubhouse/hud/SectionUnlockFlow.h"

#include "clubhouse/delivery/IDeliveryItemsService.h"
#include "clubhouse/hud/SectionComponents.h"
#include "clubhouse/hud/SectionUnlockDialogPresenter.h"
#include "clubhouse/map/CameraController.h"
#include "clubhouse/sections/IClubHouseService.h"
#include "clubhouse/sfx/ClubhouseAudioSignals.h"
#include "clubhouse/world/CustomizableSection.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "engine/core/DynamicInjection.h"
#include "framework/core/logging/CVLog.h"
#include "framework/core/logging/PTDLogType.h"
#include "ui/bag/IInventoryService.h"
#include "ui/factories/IGenericUiFactory.h"
#include "ui/toasts/ErrorToastData.h"
#include "ui/toasts/IToastManager.h"
#include "ui/tooltip/TextTooltipView.h"

using Plumtide::Scenes::Generic::UI::Tooltip::TextTooltipView;
using Plumtide::Scenes::Generic::UI::Tooltip::Domain::LocalizationKeyBundle;
using Plumtide::Scenes::Generic::UI::Tooltip::Domain::TextTooltipData;
using Plumtide::Scenes::Generic::UI::Tooltip::Domain::TextTooltipOriginDirection;

namespace Plumtide::Scenes::Clubhouse {
namespace {

using Services::Clubhouse::PtdSectionEntity;

constexpr Vector2 LevelTooltipOffset{0, 32};

// Looked up at each use and null when no map is registered, so callers check it.
std::shared_ptr<IWorldMapPresenter> World() { return Engine::Core::DynamicInjection::TryResolve<IWorldMapPresenter>(); }

}  // namespace

// Each call adds both subscriptions, so EndView has to come before the next call, or a signal
// would be handled twice.
void SectionUnlockFlow::FollowView(Ref<Node> screen) {
  _screen = screen;
  _signalSubscriber->Subscribe(_subscriptions, this, &SectionUnlockFlow::OnSectionBought);
  _signalSubscriber->Subscribe(_subscriptions, this, &SectionUnlockFlow::OnStartUnlockSection);
}

void SectionUnlockFlow::ShowTooltip(std::string key, CV::Framework::Localization::Core::TextArguments arguments,
                                    Vector2 screenPosition) {
  if (!_screen) return;
  // The lambda captures nothing: its closure is gone after this statement while the coroutine may
  // still wait, but parameters live on in the coroutine itself.
  [](Ref<Node> parent, LocalizationKeyBundle text, Vector2 screen,
     // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): called before the first wait only
     Generic::Factories::IGenericUiFactory& factory) -> Task<> {
    const Ref<TextTooltipView> tooltip = co_await factory.CreateTextTooltip(parent, TextTooltipOriginDirection::Bottom);
    // Both are checked after the wait, as the screen may have closed while the tooltip was
    // created.
    if (tooltip && parent) tooltip->ApplyModel(TextTooltipData{text, parent->ScreenToLocal(screen)});
  }(_screen, {std::move(key), std::move(arguments)}, screenPosition, *_genericUiFactory);
}

void SectionUnlockFlow::OnLockClicked(std::shared_ptr<PtdSectionEntity> section, Vector2 lockPosition) {
  // The switch is checked for the lock here; TryOpenDialog does not look at it.
  if (!HasFeature(*_model->EnabledClubhouseFeatures, ClubhouseFeatures::SectionUnlocking)) return;
  TryOpenDialog(std::move(section), lockPosition);
}

void SectionUnlockFlow::OnLockedBoxClicked(const ClubhouseEmptySectionBox& box) {
  const Vector2 centre = box.CenterTransform()->ScreenPosition();
  // In build mode the box explains itself with a tooltip and offers no build.
  if (*_model->IsBuildModeActive) {
    ShowTooltip("lbl_unbox_itemplacement", {}, centre);
  } else {
    TryOpenDialog(box.SectionEntity(), centre);
  }
}

void SectionUnlockFlow::TryOpenDialog(std::shared_ptr<PtdSectionEntity> sectionEntity, Vector2 originPosition) {
  if (*sectionEntity->IsUnlocked()) return;
  // For a requirement of 12 and a tap at (100, 200), the tooltip gets "12" as its level number and
  // points from (100, 232).
  if (!*sectionEntity->HasLevelReached()) {
    ShowTooltip("lbl_unlockrequirement", {{"levelNumber", std::to_string(sectionEntity->Data()->LevelRequirement)}},
                originPosition + LevelTooltipOffset);
    return;
  }
  auto items = _inventoryService->GetItemEntitiesForSection(*sectionEntity->Data());
  const auto dialog = _windowManager->Open<SectionUnlockDialogPresenter>(
      std::make_shared<SectionUnlockDialogModel::Parameters>(sectionEntity, std::move(items)), false);
  _dialog = dialog.get();
  // Belongs to the view's scope, so after EndView a dialog that is still open no longer starts a
  // build.
  dialog->BuildClicked.Subscribe(_subscriptions, [this](const auto&... args) { OnBuildClicked(args...); });
}

void SectionUnlockFlow::OnBuildClicked(std::shared_ptr<PtdSectionEntity> section) {
  // Closed before the request, without waiting for the outcome, which OnSectionBought reports.
  if (_dialog) _dialog->Close();
  _clubHouseService->BuildSection(*section->Data());
}

// Another screen asks to offer a section: the camera goes to its lock first.
void SectionUnlockFlow::OnStartUnlockSection(const Services::Clubhouse::StartUnlockSectionSignal& signal) {
  const std::shared_ptr<IWorldMapPresenter> world = World();
  if (!world || !world->IsEventAvailable() || !signal.SectionEntity) return;
  // One regular delivery or one vault is enough to drop the request; it is not kept for later.
  if (!_deliveryItemsService->GetRegularItems().empty() || _deliveryItemsService->GetCurrentVaultCount() >= 1) return;
  // Taken up only while the HUD itself is the active window, so the offer does not open over
  // another one.
  if (_windowManager->GetActiveWindow().Get() != _hud) return;

  const auto section = signal.SectionEntity;
  const int type = section->Data()->Type;
  Ref<CustomizableSectionView> view;
  for (const Ref<CustomizableSectionView>& candidate : world->AllSectionViews()) {
    if (candidate && candidate->SectionType() == type) {
      view = candidate;
      break;
    }
  }
  if (!view) {
    CVLog::LogError(PTDLogType::Clubhouse,
                    "Section toast couldn't find section view with type " + std::to_string(type));
    return;
  }
  // A view without a lock is aimed at by its own node.
  const Ref<Node> lock = view->LockTransform() ? view->LockTransform() : Ref<Node>(&view->GetNode());
  const Ref<CameraController> camera = world->ClubhouseCameraController();
  // Turns away further requests during the camera's move, through the check at the top. Each way
  // out from here has to run the offer, which sets it back.
  world->SetEventAvailable(false);
  // Runs up to a second later, so the map is looked up again and the lock is checked. The lock's
  // screen position is read only now, because the camera's move has changed it.
  const auto offer = [this, section, lock] {
    if (const auto map = World()) map->SetEventAvailable(true);
    if (lock) TryOpenDialog(section, lock->ScreenPosition());
  };
  // Without a camera the offer is made at once, which also frees the event flag.
  if (!camera) return offer();
  camera->MoveCameraToPosition(lock->ScreenToWorld(lock->ScreenPosition()), 1s, {this, offer});
}

// Success needs only the sound here, since the dialog was closed when the build was asked for.
void SectionUnlockFlow::OnSectionBought(const Services::Clubhouse::SectionBought& signal) {
  if (signal.IsSuccess) {
    _signalSender->SendEmpty<Signals::Audio::ClubhouseSectionUnlocked>();
  } else {
    _toastManager->OpenToast(ErrorToastData("error_section_building_toast", true));
  }
}

}  // namespace Plumtide::Scenes::Clubhouse

/*
 * Runs a delivery from the moment it is found due until its box or vault opens. Once the clubhouse
 * has loaded, the vault is looked at first and the box after it; a new delivery waits for the
 * world's event gate, has the camera moved and lets the truck or the vault come in. The landing
 * comes back as a view event that starts the claim, and the service's event then opens what stands
 * there. _openingReported ties a claim to that event, and _hasPendingDelivery keeps a second
 * request from queueing at the gate.
 */
#include "clubhouse/delivery/DeliveryPresenter.h"

#include "app/connection/IConnectionMonitorService.h"
#include "clubhouse/ClubhouseSignals.h"
#include "clubhouse/map/CameraController.h"
#include "clubhouse/sections/IClubHouseService.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "engine/core/DynamicInjection.h"
#include "engine/scenes/IPTDSceneLoader.h"
#include "framework/core/clearable/IClearable.h"
#include "framework/core/shared/SharedLoginModel.h"
#include "platform/container/Container.h"
#include "platform/tasks/Waits.h"
#include "profile/levelup/ILevelUpManager.h"
#include "tutorial/IFtueService.h"
#include "ui/toasts/ErrorToastData.h"
#include "ui/toasts/IToastManager.h"

using CV::Framework::SharedModels::Login::LoginState;
using Plumtide::Engine::Core::SceneLoading::Signals::ClubhouseLoadedSignal;
using Plumtide::Scenes::Clubhouse::Signals::DeliveryBoxClicked;
using Plumtide::Scenes::Clubhouse::Signals::DeliveryOpeningFailed;
using Plumtide::Scenes::Clubhouse::Signals::RegularBoxFinishedOpening;
using Plumtide::Scenes::Clubhouse::Signals::ShowDeliveryItemsClicked;
using Plumtide::Scenes::Clubhouse::Signals::ShowDeliveryTruckSignal;
using Plumtide::Scenes::Clubhouse::Signals::ShowVaultDeliverySignal;
using Plumtide::Scenes::Clubhouse::Signals::VaultClicked;
using Plumtide::Scenes::Clubhouse::Signals::VaultFinishedOpening;

namespace Plumtide::Scenes::Clubhouse {

void DeliveryPresenter::OnApplyView(DeliveryView& view) {
  view.Truck()->BoxDelivered.Subscribe(_subscriptions, [this] { OnBoxDelivered(); });
  view.Vault()->VaultDelivered.Subscribe(_subscriptions, [this] { OnVaultDelivered(); });
}

void DeliveryPresenter::Initialize() {
  _service->DeliveryBoxOpened.Subscribe(_subscriptions, [this](const auto&) { OnDeliveryBoxOpened(); });
  _service->VaultOpened.Subscribe(_subscriptions, [this](const auto&) { OnVaultOpened(); });
  _service->ErrorOccurred.Subscribe(_subscriptions, [this] { OnErrorOccurred(); });
  // At the clubhouse's start a waiting vault goes before the box, so this is where the box gets
  // its turn. The refresh comes first, so that a vault whose mails are gone has left the model by
  // then.
  _signalSubscriber->Subscribe<VaultFinishedOpening>(_subscriptions, [this](const auto&) {
    RefreshModel();
    CheckForRegularDelivery();
  });
  _signalSubscriber->Subscribe<RegularBoxFinishedOpening>(
      _subscriptions, [this](const auto&) { _service->DeliveryBoxOpening = false; });
  _signalSubscriber->Subscribe<ShowDeliveryItemsClicked>(
      _subscriptions, [this](const auto&) { Model->UpdateRegularItems(_service->GetRegularItems()); });
  _signalSubscriber->Subscribe<ClubhouseLoadedSignal>(_subscriptions, [this](const auto&) { OnClubhouseLoaded(); });
  _loginModel->State().Changed().Subscribe(_subscriptions, [this](LoginState state) {
    if (state == LoginState::SignedInGameServerIdle) DropWhatIsClaimed();
  });
  _connectionMonitor->IsLostConnection().Changed().Subscribe(_subscriptions,
                                                             [this](bool lost) { OnConnectionChanged(lost); });
}

// Initialize and OnApplyView put their subscriptions into this one scope, so renewing it ends
// those to the service, the signals, the login, the connection and the view together.
void DeliveryPresenter::OnDispose() { _subscriptions.Renew(); }

Task<> DeliveryPresenter::ShowDeliveryTruck() {
  // Truck and vault share this flag: a vault asked for while a truck waits at the gate is dropped,
  // and the other way round. It is set before the first wait, so that a request made in the
  // meantime already finds it.
  if (_hasPendingDelivery) co_return;
  _hasPendingDelivery = true;
  co_await WaitForAvailableEvent();
  _signalSender->SendEmpty<ShowDeliveryTruckSignal>();
  MoveCameraThen(View->BoxCameraTarget(), {this, [this] {
                                             View->Truck()->Activate();
                                             _service->DeliveryTruckActive = true;
                                           }});
}

Task<> DeliveryPresenter::ShowVaultDelivery() {
  if (_hasPendingDelivery) co_return;
  _hasPendingDelivery = true;
  co_await WaitForAvailableEvent();
  _signalSender->SendEmpty<ShowVaultDeliverySignal>();
  MoveCameraThen(View->VaultCameraTarget(), {this, [this] { View->Vault()->ShowDelivery(); }});
}

// The world shows one event at a time: whoever holds the gate gives it back when done.
Task<> DeliveryPresenter::WaitForAvailableEvent() {
  _hasPendingDelivery = true;
  co_await WaitUntil([this] { return _worldMapPresenter->IsEventAvailable(); });
  _worldMapPresenter->SetEventAvailable(false);
  // From here on the closed gate holds back the next request, which may queue for it again.
  _hasPendingDelivery = false;
}

// A move that is cut short still lets the delivery go on, or it would hold the gate for ever.
void DeliveryPresenter::MoveCameraThen(Ref<Node> target, Action then) {
  const Ref<CameraController> camera = _worldMapPresenter->ClubhouseCameraController();
  if (!camera || !target) return then();
  auto done = std::make_shared<bool>(false);
  // Arrival and kill both call this action, and one move may report both. The first call finds the
  // flag false, leaves it true and runs `then`; a second finds true and does nothing. The flag is
  // on the heap because copies of the action must share it.
  const Action once{this, [done, then] {
                      if (!std::exchange(*done, true)) then();
                    }};
  camera->MoveCameraToPosition(target->Position(), View->CameraMoveTime(), once).OnKill(once);
}

Task<> DeliveryPresenter::OpenDeliveryBox(bool inBackground) {
  if (_levelUpManager) _levelUpManager->SetPopUpAvailable(false);
  _signalSender->SendEmpty<DeliveryBoxClicked>();
  // Cleared before the claim goes out, as the service's event sets it while the claim is still
  // awaited.
  _openingReported = false;
  const bool answered = co_await _service->OpenDeliveryBox(inBackground);
  // An answer without an event has nothing to open, so it ends like no answer at all.
  if (!answered || !_openingReported) OnOpeningFailed();
}

// Takes the same course as OpenDeliveryBox and uses the same report flag, so the claims of a box
// and a vault must not overlap.
Task<> DeliveryPresenter::OpenVault() {
  if (_levelUpManager) _levelUpManager->SetPopUpAvailable(false);
  _signalSender->SendEmpty<VaultClicked>();
  _openingReported = false;
  const bool answered = co_await _service->OpenVault();
  if (!answered || !_openingReported) OnOpeningFailed();
}

// The unboxing and the HUD have taken the clubhouse for an opening that shows nothing, so all of it comes back.
void DeliveryPresenter::OnOpeningFailed() {
  // The gate has to be free first: DropWhatIsClaimed returns at once while it is held, and would
  // leave an emptied vault or box standing.
  _worldMapPresenter->SetEventAvailable(true);
  DropWhatIsClaimed();
  _service->DeliveryBoxOpening = false;
  if (_levelUpManager) _levelUpManager->SetPopUpAvailable(true);
  _signalSender->SendEmpty<DeliveryOpeningFailed>();
}

Task<> DeliveryPresenter::CheckForRegularDelivery() {
  // A restored connection can lead here before the sign-in is through, so the items are read after
  // this wait.
  co_await WaitUntil([this] { return _loginModel->State().Value() == LoginState::SignedInGameServerIdle; });
  const auto items = _service->GetRegularItems();
  // With 3 box mails and 3 seen, the box opens in the background; with 3 mails and 2 seen, a truck
  // is due. With none of either, the model is emptied and nothing opens.
  if (_service->CountDeliveredItems() == static_cast<int>(items.size())) {
    // Brought by a truck already: the box stands where it was put down, and opens.
    Model->UpdateRegularItems(items);
    if (!items.empty()) co_await OpenDeliveryBox(true);
  } else if (!items.empty()) {
    ShowDeliveryTruck();
  }
}

void DeliveryPresenter::OnClubhouseLoaded() {
  // A friend's clubhouse has no unboxing; the deliveries wait for the player's own.
  if (_ftueService->HasUnfinishedFtue() || _clubhouseService->IsFriendClubhouse()) return;
  // The signal may also reach a presenter whose container is not the current scene's; that one
  // leaves the deliveries alone.
  if (Engine::Core::DynamicInjection::GetSceneContainer() != _container.Get()) return;
  const int vaultCount = _service->GetCurrentVaultCount();
  // With 2 vault mails now and 1 seen, the vault has yet to drop in. With 2 and 2 it already
  // stands there and opens without a new delivery.
  if (vaultCount != _service->CountVaultItems()) {
    ShowVaultDelivery();
    return;
  }
  Model->UpdateVaultCount(vaultCount);
  if (vaultCount < 1) {
    CheckForRegularDelivery();
  } else {
    OpenVault();
  }
}

void DeliveryPresenter::OnBoxDelivered() {
  Model->UpdateRegularItems(_service->GetRegularItems());
  OpenDeliveryBox(false);
  // This does not wait for the claim started above, so the arrival is recorded even if the claim
  // fails later.
  _service->BoxDelivered();
}

void DeliveryPresenter::OnVaultDelivered() {
  Model->UpdateVaultCount(_service->GetCurrentVaultCount());
  OpenVault();
  _service->VaultDelivered();
}

void DeliveryPresenter::OnDeliveryBoxOpened() {
  _openingReported = true;
  View->RegularBox()->Open();
}

void DeliveryPresenter::OnVaultOpened() {
  _openingReported = true;
  View->Vault()->Open();
}

void DeliveryPresenter::OnErrorOccurred() {
  // Set so that the opening that awaits this claim does not run OnOpeningFailed again once it is
  // told of an answer.
  _openingReported = true;
  _toastManager->OpenToast(ErrorToastData("error_delivery_toast", true));
  RefreshModel();
  OnOpeningFailed();
}

void DeliveryPresenter::OnConnectionChanged(bool lost) {
  if (lost) {
    // The service's interface has no Clear, hence the cast; a service that does not offer it keeps
    // its state.
    if (auto* clearable = dynamic_cast<CV::Framework::Clearable::IClearable*>(_service.Get())) clearable->Clear();
  } else if (_worldMapPresenter->IsEventAvailable()) {
    CheckForRegularDelivery();
  }
}

// A claim whose answer was lost in a cut connection may have been carried out all the same: the server's mail list,
// which comes with each sign-in, says so. What stands idle in the world for mails that are gone goes then; a delivery
// that is on its way, landing or opening holds the world's event gate and goes on as it is.
void DeliveryPresenter::DropWhatIsClaimed() {
  if (!_worldMapPresenter->IsEventAvailable()) return;
  if (*Model->HasVault && _service->GetCurrentVaultCount() == 0) Model->UpdateVaultCount(0);
  // Only an empty list counts here: if 3 boxed items have become 1, the model keeps its 3 until
  // the next full update.
  if (Model->RegularItems.Count() > 0 && _service->GetRegularItems().empty()) Model->UpdateRegularItems({});
}

void DeliveryPresenter::RefreshModel() {
  Model->UpdateRegularItems(_service->GetRegularItems());
  Model->UpdateVaultCount(_service->GetCurrentVaultCount());
}

}  // namespace Plumtide::Scenes::Clubhouse

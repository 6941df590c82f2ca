#pragma once

#include "clubhouse/delivery/DeliveryView.h"
#include "clubhouse/delivery/IDeliveryItemsService.h"
#include "clubhouse/delivery/IDeliveryPresenter.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/tasks/Task.h"

namespace CV::Framework::SharedModels::Login {
class ISharedLoginModel;
}  // namespace CV::Framework::SharedModels::Login
namespace CV::Framework::ToastNotifications::Managers {
class IToastManager;
}
namespace Plumtide::Scenes::Generic::LevelUp {
class IPTDLevelUpManager;
}
namespace Plumtide::Services::Clubhouse {
class IClubHouseService;
}
namespace Plumtide::Services::Connection {
class IConnectionMonitorService;
}
namespace Plumtide::Services::FTUE {
class IFtueService;
}

namespace Plumtide::Scenes::Clubhouse {

class IWorldMapPresenter;

/// Brings deliveries into the world: a truck with a box for furniture, a vault for currencies alone. It decides at
/// the clubhouse's start and after each opening what is due, takes the world's event gate, shows the truck or the
/// vault, and opens them through the delivery service once they have landed; unboxing shows what came out.
class DeliveryPresenter final : public Engine::Core::PanelPresenter<DeliveryView, DeliveryModel>,
                                public IDeliveryPresenter {
 public:
  using PanelPresenter::PanelPresenter;

  Task<> ShowDeliveryTruck() override;
  Task<> ShowVaultDelivery() override;
  bool HasPendingDelivery() const { return _hasPendingDelivery; }

 private:
  void OnApplyView(DeliveryView& view) override;
  void OnInjected() override { Initialize(); }
  void Initialize();
  void OnDispose() override;

  Task<> WaitForAvailableEvent();
  /// Calls `then` once the camera has arrived, or at once without a camera.
  void MoveCameraThen(Ref<Node> target, Action then);
  Task<> OpenDeliveryBox(bool inBackground);
  Task<> OpenVault();
  Task<> CheckForRegularDelivery();
  /// Gives back what the opening had taken, when the claim brought nothing to show.
  void OnOpeningFailed();

  void OnClubhouseLoaded();
  void OnBoxDelivered();
  void OnVaultDelivered();
  void OnDeliveryBoxOpened();
  void OnVaultOpened();
  void OnErrorOccurred();
  void OnConnectionChanged(bool lost);
  /// Takes out of the world the vault or box whose mails are no longer waiting, unless a delivery is under way.
  void DropWhatIsClaimed();
  void RefreshModel();

  Inject<Services::Connection::IConnectionMonitorService> _connectionMonitor;
  Inject<Services::FTUE::IFtueService> _ftueService;
  InjectOptional<Generic::LevelUp::IPTDLevelUpManager> _levelUpManager;
  Inject<CV::Framework::SharedModels::Login::ISharedLoginModel> _loginModel;
  Inject<Services::Clubhouse::Delivery::IDeliveryItemsService> _service;
  Inject<Services::Clubhouse::IClubHouseService> _clubhouseService;
  Inject<ISignalSender> _signalSender;
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<CV::Framework::ToastNotifications::Managers::IToastManager> _toastManager;
  Inject<IWorldMapPresenter> _worldMapPresenter;
  Inject<Container> _container;

  Scope _subscriptions{this};
  bool _hasPendingDelivery = false;
  /// Whether the service has told of the claim that is under way.
  bool _openingReported = false;
};

}  // namespace Plumtide::Scenes::Clubhouse

#pragma once

#include <memory>

#include "clubhouse/hud/ClubhouseHudModel.h"
#include "clubhouse/hud/ClubhouseHudView.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/IWindowManager.h"
#include "platform/container/Inject.h"
#include "platform/tasks/Task.h"

namespace Plumtide::Services::Clubhouse::Delivery {
class IDeliveryItemsService;
struct DeliveryOpenData;
}  // namespace Plumtide::Services::Clubhouse::Delivery
namespace Plumtide::Scenes::Generic::LevelUp {
class IPTDLevelUpManager;
}  // namespace Plumtide::Scenes::Generic::LevelUp

namespace Plumtide::Scenes::Clubhouse {

class UnBoxingPresenter;

/// What the HUD does while deliveries come: the truck and the vault close the clubhouse, an opened box is unboxed,
/// and the end of an opening, or its failure, gives back what was taken.
class HudDeliveries final : public Object, public IDisposable {
 public:
  /// `hud` is the window whose bottom bar comes back when it is the active one.
  HudDeliveries(std::shared_ptr<ClubhouseHudModel> model, const WindowSystem::Windows::IWindowController& hud)
      : _model(std::move(model)), _hud(&hud) {}

  /// While the view is shown, opened boxes are unboxed on it.
  void FollowView(ClubhouseHudView& view, std::shared_ptr<UnBoxingPresenter> unBoxing);
  void EndView() { _viewSubscriptions.Renew(); }
  void Dispose() override;

 private:
  void OnInjected() override;
  void OnDeliveryShown(bool truck);
  Task<> UnBox(Services::Clubhouse::Delivery::DeliveryOpenData data, bool vault);
  void OnOpeningFinished();
  void OnDeliveryOpeningFailed();
  void SetTopBarInteractable(bool interactable);

  Inject<ISignalSubscriber> _signalSubscriber;
  InjectOptional<WindowSystem::IWindowManager> _windowManager;
  Inject<Services::Clubhouse::Delivery::IDeliveryItemsService> _deliveryItemsService;
  InjectOptional<Generic::LevelUp::IPTDLevelUpManager> _levelUpManager;

  std::shared_ptr<ClubhouseHudModel> _model;
  const WindowSystem::Windows::IWindowController* _hud;
  Ref<ClubhouseHudView> _view;
  std::shared_ptr<UnBoxingPresenter> _unBoxing;
  Scope _subscriptions{this};
  Scope _viewSubscriptions{this};
};

}  // namespace Plumtide::Scenes::Clubhouse

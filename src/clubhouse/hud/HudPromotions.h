#pragma once

#include <memory>

#include "clubhouse/hud/ClubhouseHudModel.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Inject.h"
#include "platform/tasks/Task.h"

namespace CV::Framework::PersonalPromotions {
class IPromotionsManager;
}
namespace Plumtide::Services::Shop {
class IPTDPurchaseService;
}

namespace Plumtide::Scenes::Clubhouse {

/// Offers the player's personal promotions over the HUD: once the store is ready, and whenever a new one is ready
/// while nothing in the clubhouse is held back.
class HudPromotions final : public Object, public IDisposable {
 public:
  explicit HudPromotions(std::shared_ptr<ClubhouseHudModel> model) : _model(std::move(model)) {}

  /// Each time the HUD's view comes.
  Task<> ShowWhenStoreIsReady();
  void Dispose() override { _subscriptions.Renew(); }

 private:
  void OnInjected() override;
  Task<> OnPromotionReady();

  Inject<ISignalSubscriber> _signalSubscriber;
  /// Where the scene offers personal promotions.
  InjectOptional<CV::Framework::PersonalPromotions::IPromotionsManager> _promotionsManager;
  InjectOptional<Services::Shop::IPTDPurchaseService> _purchaseService;

  std::shared_ptr<ClubhouseHudModel> _model;
  bool _isWaiting = false;
  Scope _subscriptions{this};
};

}  // namespace Plumtide::Scenes::Clubhouse

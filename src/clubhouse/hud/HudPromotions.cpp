/*
 * Opens promotion windows through the promotions manager, after waiting for the store or for the
 * clubhouse to be fully enabled. Both paths do nothing where the scene has no manager.
 */
#include "clubhouse/hud/HudPromotions.h"

#include <utility>

#include "platform/tasks/Waits.h"
#include "shop/promotions/IPromotionsManager.h"
#include "shop/promotions/PromotionSignals.h"
#include "shop/purchasing/IPurchaseService.h"

namespace Plumtide::Scenes::Clubhouse {

void HudPromotions::OnInjected() {
  _signalSubscriber->Subscribe<UI::PersonalPromotions::Signals::PromotionReady>(
      _subscriptions, [this](const auto&) { OnPromotionReady(); });
}

Task<> HudPromotions::ShowWhenStoreIsReady() {
  if (!_promotionsManager || !_purchaseService) co_return;
  co_await EndOfFrame();
  co_await WaitUntil([this] { return _purchaseService->IsInitialized(); });
  _promotionsManager->TryOpenPromotionWindow();
}

// One wait at a time: the manager opens the best of those that are ready then.
Task<> HudPromotions::OnPromotionReady() {
  // The exchange sets the flag and tells whether a wait was already running. The manager is tested
  // first, so without one the flag stays untouched.
  if (!_promotionsManager || std::exchange(_isWaiting, true)) co_return;
  co_await NextFrame();
  co_await WaitUntil([this] { return *_model->EnabledClubhouseFeatures == ClubhouseFeatures::All; });
  // Cleared before the window is tried, so a promotion that becomes ready from then on starts a
  // new wait.
  _isWaiting = false;
  _promotionsManager->TryOpenPromotionWindow();
}

}  // namespace Plumtide::Scenes::Clubhouse

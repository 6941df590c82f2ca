/*
 * Decides when each promotion may be shown and notices when its time is over. The Enable of each
 * kind first runs the base's, which keeps the promotion and starts the timer for its end, and then
 * acts at once or listens for its own trigger. The triggers all lead to SetPromotionReady, which
 * sends the PromotionReady signal. Subscriptions and the timer's callback are tied to
 * WhileEnabled, which Disable renews.
 */
#include "shop/promotions/PromotionTrackers.h"

#include "clubhouse/sections/IClubHouseService.h"
#include "clubhouse/sections/domain/PtdSectionEntity.h"
#include "framework/core/time/Epoch.h"
#include "game/results/ResultsSignals.h"
#include "platform/tasks/Waits.h"
#include "shop/ui/ShopWindow.h"
#include "tutorial/IFtueService.h"
#include "ui/bag/IInventoryService.h"

using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Services::PersonalPromotions::Trackers {

namespace ShopSignals = Scenes::Clubhouse::UI::Shop::Signals;
using ReadySignal = Scenes::Clubhouse::UI::PersonalPromotions::Signals::PromotionReady;

void PromotionTracker::Enable(std::shared_ptr<PTDPromotionWithType> promotion) {
  Promotion = std::move(promotion);
  _timer = _timerPool->Get();
  // A timer acts at the first tick with less than a second left.
  _timer->StartTimer(CV::Framework::Core::Timers::Epoch::Current() + Promotion->RemainingTime,
                     {WhileEnabled, [this] { TimerFinished(); }});
}

// Only tells the listeners; the tracker does not disable itself here.
void PromotionTracker::TimerFinished() { TrackerFinished.Raise(this); }

void PromotionTracker::Disable() {
  // The Follow coroutines read this flag after their wait, since they subscribe only then.
  IsDisabled = true;
  WhileEnabled.Renew();
  // The member is cleared as the timer is taken, so a second Disable does not put the same timer
  // back twice.
  if (const auto timer = std::exchange(_timer, nullptr)) _timerPool->Put(timer);
}

void PromotionTracker::OnShow() {
  // A tracker that is not limited to one showing keeps its subscriptions, and its next trigger can
  // make it ready again.
  PromotionReady = false;
  if (ShouldShowOnce()) Disable();
}

void PromotionTracker::SetPromotionReady() {
  // The trigger is dropped, not kept for later: a login promotion, which has its only trigger in
  // Enable, then stays unready.
  if (_ftueService->HasUnfinishedFtue()) return;
  // Set before sending, so that receivers of the signal already find the tracker ready.
  PromotionReady = true;
  SignalSender->Send(ReadySignal{.Promotion = Promotion});
}

void LoginPromotionTracker::Enable(std::shared_ptr<PTDPromotionWithType> promotion) {
  // Must come first: SetPromotionReady sends the Promotion that the base stores.
  PromotionTracker::Enable(std::move(promotion));
  SetPromotionReady();
}

void ShopOpenedPromotionTracker::Enable(std::shared_ptr<PTDPromotionWithType> promotion) {
  PromotionTracker::Enable(std::move(promotion));
  SignalSubscriber->Subscribe<ShopSignals::ShopPopUpFullyOpened>(WhileEnabled,
                                                                 [this](const auto&) { SetPromotionReady(); });
}

void ShopClosedPromotionTracker::Enable(std::shared_ptr<PTDPromotionWithType> promotion) {
  PromotionTracker::Enable(std::move(promotion));
  SignalSubscriber->Subscribe<ShopSignals::ShopPopUpFullyClosed>(WhileEnabled,
                                                                 [this](const auto&) { SetPromotionReady(); });
}

void EnergyLowPromotionTracker::Enable(std::shared_ptr<PTDPromotionWithType> promotion) {
  PromotionTracker::Enable(std::move(promotion));
  Follow();
}

Task<> EnergyLowPromotionTracker::Follow() {
  co_await WaitUntil([this] { return _inventoryService->ClubItemsInitialized(); });
  // One that was disabled meanwhile is never offered, so it need not listen either.
  if (IsDisabled) co_return;
  _promotion = std::dynamic_pointer_cast<EnergyLowPromotion>(Promotion);
  if (!_promotion) co_return;
  _energy = _inventoryService->GetCurrencyProperty(CurrencyType::Energy);
  // Strictly below: with an amount of 10, 9 is low and 10 is not. The change is only noted here,
  // and the offer waits for the next results screen.
  _energy->Subscribe(WhileEnabled, [this](std::int64_t energy) { _hasLowEnergy = energy < _promotion->EnergyAmount; });
  SignalSubscriber->Subscribe<Scenes::Results::ResultScreenShownSignal>(WhileEnabled, [this](const auto&) {
    if (_hasLowEnergy) SetPromotionReady();
  });
}

void SectionUnlockPromotionTracker::Enable(std::shared_ptr<PTDPromotionWithType> promotion) {
  PromotionTracker::Enable(std::move(promotion));
  Follow();
}

Task<> SectionUnlockPromotionTracker::Follow() {
  if (!_clubhouseService) co_return;
  co_await WaitUntil([this] { return _clubhouseService->IsInitialized(); });
  if (IsDisabled) co_return;
  _promotion = std::dynamic_pointer_cast<SectionUnlockPromotion>(Promotion);
  if (!_promotion) co_return;
  const auto section = _clubhouseService->Model().FindSection(_promotion->SectionType);
  // Without its section it only waits for its end.
  if (!section) co_return;
  // Stored before subscribing, because the handler reads it.
  _sectionEntity = section;
  section->IsUnlocked().Subscribe(WhileEnabled, [this](bool unlocked) { OnSectionUnlockedHandler(unlocked); });
}

void SectionUnlockPromotionTracker::OnSectionUnlockedHandler(bool unlocked) {
  const auto section = _sectionEntity.lock();
  if (!unlocked || !section) return;
  const auto spot = section->GetItemSpotEntity(SectionUnlockPromotion::ItemSpotId);
  // A missing spot counts as an empty one; if the spot already has an item, nothing is offered.
  if (!spot || !spot->HasItem()) SetPromotionReady();
}

}  // namespace Plumtide::Services::PersonalPromotions::Trackers

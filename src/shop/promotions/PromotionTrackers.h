#pragma once

// Each promotion's tracker watches the game for its hook's moment, and owns the promotion's lifetime.

#include <memory>

#include "framework/core/signals/SignalBus.h"
#include "framework/core/time/TimerPool.h"
#include "platform/tasks/Task.h"
#include "shop/promotions/PromotionRecords.h"
#include "shop/promotions/PromotionSignals.h"
#include "ui/currency/ReactiveCostData.h"

namespace Plumtide::Services::FTUE {
class IFtueService;
}
namespace Plumtide::Services::Clubhouse {
class IClubHouseService;
class PtdSectionEntity;
}  // namespace Plumtide::Services::Clubhouse
namespace Plumtide::Services::Inventory {
class IInventoryService;
}

namespace Plumtide::Services::PersonalPromotions::Trackers {

using Domain::EnergyLowPromotion;
using Domain::PersonalPromotionHook;
using Domain::PTDPromotionWithType;
using Domain::SectionUnlockPromotion;

class PromotionTracker : public Object {
 public:
  /// The lifetime has run out.
  Event<Ref<PromotionTracker>> TrackerFinished;

  virtual bool ShouldShowOnce() const { return false; }
  virtual PersonalPromotionHook HookType() const = 0;
  /// Once, right after it is made. The lifetime starts now.
  virtual void Enable(std::shared_ptr<PTDPromotionWithType> promotion);
  /// For good; it may come more than once.
  virtual void Disable();
  /// A window has shown the promotion.
  virtual void OnShow();
  void Update(std::shared_ptr<PTDPromotionWithType> promotion) { Promotion = std::move(promotion); }

  bool PromotionReady = false;
  bool IsDisabled = false;
  std::shared_ptr<PTDPromotionWithType> Promotion;

 protected:
  void SetPromotionReady();

  Inject<ISignalSender> SignalSender;
  Inject<ISignalSubscriber> SignalSubscriber;
  /// Ends with Disable.
  Scope WhileEnabled{this};

 private:
  void TimerFinished();

  Inject<CV::Framework::Core::Timers::TimerPool> _timerPool;
  Inject<FTUE::IFtueService> _ftueService;
  std::shared_ptr<CV::Framework::Core::Timers::ITimer> _timer;
};

/// Ready at once, so offered once after each login at most.
class LoginPromotionTracker final : public PromotionTracker {
 public:
  PersonalPromotionHook HookType() const override { return PersonalPromotionHook::Login; }
  void Enable(std::shared_ptr<PTDPromotionWithType> promotion) override;
};

/// Ready whenever the shop window has fully opened.
class ShopOpenedPromotionTracker final : public PromotionTracker {
 public:
  PersonalPromotionHook HookType() const override { return PersonalPromotionHook::ShopOpened; }
  void Enable(std::shared_ptr<PTDPromotionWithType> promotion) override;
};

/// Ready whenever the shop window has gone.
class ShopClosedPromotionTracker final : public PromotionTracker {
 public:
  PersonalPromotionHook HookType() const override { return PersonalPromotionHook::ShopClosed; }
  void Enable(std::shared_ptr<PTDPromotionWithType> promotion) override;
};

/// Ready when a round's results are shown while the player's energy is below the promotion's amount.
class EnergyLowPromotionTracker final : public PromotionTracker {
 public:
  bool ShouldShowOnce() const override { return true; }
  PersonalPromotionHook HookType() const override { return PersonalPromotionHook::EnergyLow; }
  void Enable(std::shared_ptr<PTDPromotionWithType> promotion) override;

 private:
  Task<> Follow();

  Inject<Inventory::IInventoryService> _inventoryService;
  Clubhouse::Catalog::Domain::LiveAmount _energy;
  bool _hasLowEnergy = false;
  std::shared_ptr<EnergyLowPromotion> _promotion;
};

/// Ready when its section is unlocked while the section's spot 91 is empty, or where the section has no such spot.
class SectionUnlockPromotionTracker final : public PromotionTracker {
 public:
  bool ShouldShowOnce() const override { return true; }
  PersonalPromotionHook HookType() const override { return PersonalPromotionHook::SectionUnlock; }
  void Enable(std::shared_ptr<PTDPromotionWithType> promotion) override;

 private:
  Task<> Follow();
  void OnSectionUnlockedHandler(bool unlocked);

  InjectOptional<Clubhouse::IClubHouseService> _clubhouseService;
  std::shared_ptr<SectionUnlockPromotion> _promotion;
  /// Not held: the clubhouse's model replaces its sections when it is sent again.
  std::weak_ptr<Clubhouse::PtdSectionEntity> _sectionEntity;
};

}  // namespace Plumtide::Services::PersonalPromotions::Trackers

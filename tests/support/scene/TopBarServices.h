#pragma once

#include <map>
#include <memory>

#include "platform/container/Container.h"
#include "profile/player/LevelStrategy.h"
#include "profile/player/PTDProfileModel.h"
#include "shop/purchasing/IPurchaseService.h"
#include "support/FakeInventory.h"

namespace Testing {

/// An inventory whose amounts and items the test sets.
class StockedInventory final : public FakeInventory {
 public:
  DESCRIBE_BASES(StockedInventory, FakeInventory)

  Platform::ReactiveProperty<std::int64_t>& Amount(CurrencyType currency) { return *Held(currency); }
  Plumtide::LiveAmount GetCurrencyProperty(CurrencyType currency) override { return Held(currency); }

  Platform::OrderedMap<CurrencyType, Plumtide::LiveAmount> GetAllCurrencies() const override {
    return {_amounts.lower_bound(CurrencyType::TimberPlanks), _amounts.end()};
  }

  const Plumtide::Services::Inventory::OwnedClubItems& OwnedClubItemEntities() const override { return Owned; }

  Plumtide::Services::Inventory::OwnedClubItems Owned;

 private:
  using Counter = Platform::ReactiveProperty<std::int64_t>;

  std::shared_ptr<Counter> Held(CurrencyType currency) {
    return _amounts.try_emplace(currency, std::make_shared<Counter>()).first->second;
  }

  std::map<CurrencyType, std::shared_ptr<Counter>> _amounts;
};

/// What a top bar needs of the project: an inventory, a closed store, and a player with five levels of 100 points.
class TopBarServices {
 public:
  explicit TopBarServices(Platform::Container& project) {
    project.Bind<StockedInventory>();
    project.Bind<ClosedStore>();
    project.Bind<Plumtide::Services::Profile::PTDLevelStrategy>();
    project.Bind<Plumtide::Services::Profile::PTDProfileModel>();
    Inventory = project.Resolve<StockedInventory>();
    Profile = project.Resolve<Plumtide::Services::Profile::PTDProfileModel>();

    Nio::Segment segment;
    segment.levels.emplace();
    for (std::int16_t level = 1; level <= 5; ++level) segment.levels->push_back({.num = level, .exp = (level - 1) * 100});
    Profile->SetLevelSegments({{0, segment}});
  }

  void SetExperiencePoints(std::int64_t points) const {
    Profile->SetPlayerStats({.UserID = *Profile->UserId(), .Experience = points * 100});
  }

  std::shared_ptr<StockedInventory> Inventory;
  std::shared_ptr<Plumtide::Services::Profile::PTDProfileModel> Profile;

 private:
  struct ClosedStore final : Plumtide::Services::Shop::IPTDPurchaseService {
    DESCRIBE_BASES(ClosedStore, IPTDPurchaseService)

    bool IsInitialized() const override { return true; }
    bool IsAvailable() const override { return false; }
  };
};

}  // namespace Testing

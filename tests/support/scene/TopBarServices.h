#pragma once

#include <memory>

#include "platform/container/Container.h"
#include "profile/player/LevelStrategy.h"
#include "profile/player/PTDProfileModel.h"
#include "shop/purchasing/IPurchaseService.h"
#include "support/FakeInventory.h"

namespace Testing {

/// What a top bar needs of the project: an inventory, a closed store, and a player with five levels of 100 points.
class TopBarServices {
 public:
  explicit TopBarServices(Platform::Container& project) {
    project.Bind<FakeInventory>();
    project.Bind<ClosedStore>();
    project.Bind<Plumtide::Services::Profile::PTDLevelStrategy>();
    project.Bind<Plumtide::Services::Profile::PTDProfileModel>();
    Inventory = project.Resolve<FakeInventory>();
    Profile = project.Resolve<Plumtide::Services::Profile::PTDProfileModel>();

    Nio::Segment segment;
    segment.levels.emplace();
    for (std::int16_t level = 1; level <= 5; ++level)
      segment.levels->push_back({.num = level, .exp = (level - 1) * 100});
    Profile->SetLevelSegments({{0, segment}});
  }

  void SetExperiencePoints(std::int64_t points) const {
    Profile->SetPlayerStats({.UserID = *Profile->UserId(), .Experience = points * 100});
  }

  std::shared_ptr<FakeInventory> Inventory;
  std::shared_ptr<Plumtide::Services::Profile::PTDProfileModel> Profile;

 private:
  struct ClosedStore final : Plumtide::Services::Shop::IPTDPurchaseService {
    DESCRIBE_BASES(ClosedStore, IPTDPurchaseService)

    bool IsInitialized() const override { return true; }
    bool IsAvailable() const override { return false; }
  };
};

}  // namespace Testing

#pragma once

#include <memory>

#include "platform/container/Container.h"
#include "profile/player/LevelStrategy.h"
#include "profile/player/PTDProfileModel.h"
#include "support/FakeInventory.h"
#include "ui/topbar/ITopBarFeed.h"

namespace Testing {

/// What a top bar needs of the project: an inventory, a closed store, and a player with five levels of 100 points.
class TopBarServices {
 public:
  explicit TopBarServices(Platform::Container& project) : Project(project) {
    project.Bind<FakeInventory>();
    project.Bind<Feed>();
    project.Bind<Plumtide::Profile::PTDLevelStrategy>();
    project.Bind<Plumtide::Profile::PTDProfileModel>();
    Inventory = project.Resolve<FakeInventory>();
    Profile = project.Resolve<Plumtide::Profile::PTDProfileModel>();

    Nio::Segment segment;
    segment.levels.emplace();
    for (std::int16_t level = 1; level <= 5; ++level)
      segment.levels->push_back({.num = level, .exp = (level - 1) * 100});
    Profile->SetLevelSegments({{0, segment}});
  }

  void SetExperiencePoints(std::int64_t points) const {
    Profile->SetPlayerStats({.UserID = *Profile->UserId(), .Experience = points * 100});
  }
  /// What the player's unclaimed mails bring.
  void SetUnclaimedExperiencePoints(std::int64_t points) const { Project.Resolve<Feed>()->Unclaimed = points * 100; }

  std::shared_ptr<FakeInventory> Inventory;
  std::shared_ptr<Plumtide::Profile::PTDProfileModel> Profile;

 private:
  /// Of a player whose mails bring no experience unless a test says so, before a closed store.
  struct Feed final : Plumtide::Scenes::Generic::UI::TopBar::ITopBarFeed {
    DESCRIBE_BASES(Feed, ITopBarFeed)

    const Nio::Segment* PlayerLevelSegment() const override { return PlayerModel->GetPlayerLevelSegment(); }
    std::int64_t UnclaimedExperience() const override { return Unclaimed; }
    bool IsStoreAvailable() const override { return false; }

    Platform::Inject<Plumtide::Profile::IPTDProfileModel> PlayerModel;
    std::int64_t Unclaimed = 0;
  };

  Platform::Container& Project;
};

}  // namespace Testing

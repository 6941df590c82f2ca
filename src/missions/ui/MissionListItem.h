#pragma once

// What every list of missions shares, the game's and the stock daily one: the order of the missions, the model of a
// row, and the slot that shows one reward.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/mvc/Model.h"
#include "missions/core/MissionData.h"
#include "missions/ui/MissionsUiContracts.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Event.h"
#include "platform/scene/Wired.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace CV::Framework::Missions::Core::UI {

/// The missions of the groups, in model order, with placeholders where asked for: each group is padded up to its
/// minimum of active missions, or to its maximum when it has none. Then reordered in three passes: completed and not
/// collected, not completed, collected. Placeholders are collected, and are drawn anew on every call.
std::vector<MissionPtr> OrderedMissions(const MissionGroups& groups, bool fillWithEmptyMissions);

/// The first group whose list holds that very mission, or none.
MissionGroupPtr GroupOf(const MissionGroups& groups, const MissionPtr& mission);

/// One row: the mission that it shows and what of it is on the screen.
class MissionListItemModel : public ::CV::Framework::Core::MVC::Model {
 public:
  static constexpr const char* PreviousMissionProgressKeyTemplate = "mission_{0}_progress";

  void SetParameters(const std::shared_ptr<::CV::Framework::Core::MVC::IParameters>& parameters) override;

  /// 0 without a mission.
  std::int64_t MissionIdentifier() const { return CachedMissionData ? CachedMissionData->Identifier() : 0; }
  /// Whether the mission can be given up for another now.
  virtual bool IsDeleteMissionAvailable() const;
  /// What the player saw last, unless the mission has gone back since (a new one of the same id).
  std::int64_t PreviousProgress() const;
  void SetPreviousProgress() const;
  void SetMissionRewards(std::vector<MissionRewardPtr> rewards);

  MissionPtr CachedMissionData;
  ReactiveProperty<MissionState> CurrentMissionState;
  ReactiveProperty<Platform::Sprite> MissionImage;
  /// A text key.
  ReactiveProperty<std::string> MissionDescription;
  ReactiveProperty<std::int64_t> MissionProgress;
  ReactiveProperty<std::int32_t> EndOfLifeTimestamp;
  /// The row's place among its siblings.
  ReactiveProperty<int> HierarchyIndex;
  std::vector<MissionRewardPtr> MissionRewards;
  Event<const std::vector<MissionRewardPtr>&> OnMissionRewardsUpdateEvent;
  const MissionsRewardSettings* RewardSettings = nullptr;
};

/// One reward of a stock row: its picture from the reward table, and its amount. Hidden for a reward that the table
/// does not know.
class MissionReward : public Platform::Component {
 public:
  void SetConfig(const MissionsRewardSettings* settings) { _rewardSettings = settings; }
  void SetReward(const MissionRewardPtr& reward);

 private:
  static std::string GetAmountTemplate() { return "x{0}"; }

  Platform::Wired<Platform::Image> _rewardImage{this, "rewardImage"};
  Platform::Wired<Platform::Label> _rewardAmountTextField{this, "rewardAmountTextField"};
  const MissionsRewardSettings* _rewardSettings = nullptr;
};

}  // namespace CV::Framework::Missions::Core::UI

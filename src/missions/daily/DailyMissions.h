#pragma once

// The game's daily missions: townspeople give them, some name a component, and their rewards are shop bundles.

#include <cstdint>
#include <map>

#include "missions/daily/PTDMissionData.h"
#include "missions/service/MissionConversion.h"
#include "missions/service/MissionService.h"
#include "platform/reactive/ReactiveDictionary.h"
#include "social/friends/domain/Friend.h"

namespace CV::Framework::Shop {
class IShopModel;
}

namespace CV::Framework::Missions::Core::UI {

/// The price of a re-roll.
class IMissionsShopManager {
 public:
  virtual ~IMissionsShopManager() = default;
  /// False, with both at 0, if no price is found for the group, which may be null.
  virtual bool TryGetSkipMissionPrice(const MissionGroupPtr& missionsGroup, std::int64_t& currencySubtype,
                                      std::int64_t& priceAmount) const = 0;
};

}  // namespace CV::Framework::Missions::Core::UI

namespace Plumtide::Services::Missions {

namespace Core = CV::Framework::Missions::Core;

/// The giver and the component of kinds 8 and 12 share the source key: giver × 2^32 + component.
inline constexpr std::int64_t NumbersInUint = 4'294'967'296;

class PTDMissionConverter final : public Core::MissionConverter {
 public:
  DESCRIBE_BASES(PTDMissionConverter, Core::IMissionConverter)

  Core::MissionsGroupType ConverterMissionGroupType() const override { return Core::MissionsGroupType::Daily; }

 protected:
  Core::MissionPtr GetMissionDataByMissionType(std::int32_t missionType) override;
  void OnSetMissionFields(const Core::MissionPtr& missionDataClient, Core::MissionDataConverterModel& model) override;
};

class PTDRewardConverter final : public Core::RewardConverter {
 public:
  DESCRIBE_BASES(PTDRewardConverter, Core::IRewardConverter)

  Core::MissionsGroupType ConverterMissionGroupType() const override { return Core::MissionsGroupType::Daily; }
  /// Lines that give the giver's own id become friendship with the giver, a point for each 100.
  void FillMissionRewardFields(const Core::MissionPtr& missionDataClient,
                               Core::MissionDataConverterModel& model) override;
};

class MissionRewardsFiller final : public Object, public Core::IMissionRewardsFiller {
 public:
  DESCRIBE_BASES(MissionRewardsFiller, Core::IMissionRewardsFiller)

  void FillRewards(const Core::MissionPtr& missionData, const Nio::Mission& mission,
                   const Nio::MissionReward* reward) override;

 private:
  InjectOptional<CV::Framework::Shop::IShopModel> _shopModel;
};

class MissionsShopManager final : public Object, public Core::UI::IMissionsShopManager {
 public:
  DESCRIBE_BASES(MissionsShopManager, Core::UI::IMissionsShopManager)

  bool TryGetSkipMissionPrice(const Core::MissionGroupPtr& missionsGroup, std::int64_t& currencySubtype,
                              std::int64_t& priceAmount) const override;

 private:
  Inject<CV::Framework::Shop::IShopModel> _shopModel;
  Inject<Core::MissionsConfig> _missionsConfig;
};

namespace MissionServiceUtility {

inline constexpr const char* RandomNpcKeyTemplate = "npc_id_for_mission_{0}";

/// The mission's giver, or one drawn from the player's townspeople and remembered on this device.
std::int64_t CheckAndFillMissionGiver(
    std::int32_t missionType, std::int64_t missionIdentifier, std::int64_t missionGiver,
    const ReactiveDictionary<std::int64_t, Friends::Domain::NpcFriendPtr>& npcDictionary);

}  // namespace MissionServiceUtility

/// The daily missions that the game runs: error toasts for failed claims and re-rolls, and the signals of progress
/// and expiry for the game's toasts.
class PTDMissionsService final : public Core::DailyMissionService {
 public:
  DESCRIBE_BASES(PTDMissionsService, Core::IDailyMissionService)

 private:
  void OnMissionClaimReward(const Core::MissionClaimRewardSync& sync) override;
  void OnMissionUpdateProgress(const Core::UpdatedMission& updatedMission, std::int64_t previousProgress) override;
  void OnRewardExpired(const Core::MissionPtr& missionData) override;
  void OnMissionGiveUpSynced(const Core::MissionGiveUpSync& sync) override;

  static void ShowError(std::string text, bool isLocalized);
};

/// The game's missions service and all that it needs, for the whole process: the project's missions step, which binds
/// the game's pair in place of the framework's DailyMissionServiceInstaller.
void BindMissionService(Container& container);

}  // namespace Plumtide::Services::Missions

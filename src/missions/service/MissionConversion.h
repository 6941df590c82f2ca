#pragma once

// Turns the server's flat mission records, which name each other by id, into groups of missions with their rewards.
// A converter of each family (group, mission, reward) is chosen by the group's type, so that a game can convert the
// groups of its own type its own way; a converter for `Unknown` serves every type that has none.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/logging/CVLog.h"
#include "missions/service/domain/MissionData.h"
#include "platform/container/Inject.h"
#include "protocol/common/MissionCommands.h"

namespace CV::Framework::Missions::Core {

/// What one message's conversion hands from step to step.
struct MissionDataConverterModel {
  const Nio::MissionGroupPhaseData* PhaseData = nullptr;
  const Nio::MissionGroup* ServerGroup = nullptr;
  const std::vector<Nio::Mission>* Missions = nullptr;
  const std::vector<Nio::SMissions::MissionData>* MissionDatas = nullptr;
  MissionGroupPtr ClientGroupData;
  MissionsGroupType GroupType = MissionsGroupType::Unknown;
  const Nio::SMissions::MissionData* MissionData = nullptr;
  std::vector<const Nio::SMissions::MissionData*> SubMissionDatas;
  const Nio::Mission* Mission = nullptr;
  std::vector<const Nio::Mission*> SubMissions;
  /// The grants; only a full list has them.
  std::vector<const Nio::MissionRewardData*> RewardDataList;
  std::vector<const Nio::MissionReward*> Rewards;
};

/// A wire group type to ours: 1 to 7 are the same, anything else is `Unknown`.
MissionsGroupType ToGroupType(std::int32_t code);

class IConverter {
 public:
  virtual ~IConverter() = default;
  virtual MissionsGroupType ConverterMissionGroupType() const = 0;
};

class Converter : public virtual IConverter {
 public:
  /// The default of its family.
  MissionsGroupType ConverterMissionGroupType() const override { return MissionsGroupType::Unknown; }
};

class IGroupConverter : public virtual IConverter {
 public:
  /// The group of the context's phase, found in the list or added to it, and filled.
  virtual MissionGroupPtr GetMissionGroupData(MissionGroups& missionGroupList, MissionDataConverterModel& model) = 0;
  virtual void FillGroupWithEmptyGroupData(MissionDataConverterModel& model) = 0;
};

class IMissionConverter : public virtual IConverter {
 public:
  /// One mission from one link of a mission to a phase.
  virtual void FillMissionGroupData(const Nio::MissionGroupData& groupData, MissionDataConverterModel& model) = 0;
};

class IRewardConverter : public virtual IConverter {
 public:
  virtual void FillMissionRewardFields(const MissionPtr& missionDataClient, MissionDataConverterModel& model) = 0;
};

/// Fills a mission's reward list from one reward definition, which may be absent.
class IMissionRewardsFiller {
 public:
  virtual ~IMissionRewardsFiller() = default;
  virtual void FillRewards(const MissionPtr& missionData, const Nio::Mission& mission,
                           const Nio::MissionReward* reward) = 0;
};

class IConverterHolder {
 public:
  virtual ~IConverterHolder() = default;
  virtual std::shared_ptr<IGroupConverter> GetGroupConverter(MissionsGroupType groupType) const = 0;
  virtual std::shared_ptr<IMissionConverter> GetMissionConverter(MissionsGroupType groupType) const = 0;
  virtual std::shared_ptr<IRewardConverter> GetRewardConverter(MissionsGroupType groupType) const = 0;
};

class IMissionDataConverterFacade {
 public:
  virtual ~IMissionDataConverterFacade() = default;
  /// None when the message has no links of missions to phases.
  virtual std::optional<MissionGroups> ConvertMissionsSync(const Nio::SMissions& sync) = 0;
  virtual MissionGroupPtr ConvertMissionInfoSync(const Nio::SMissionInfo& sync) = 0;
};

class ILocalizationKeyProvider {
 public:
  virtual ~ILocalizationKeyProvider() = default;
  virtual std::string GetMissionNameKey(std::int32_t nameId) const = 0;
  virtual std::string GetMissionDescriptionKey(std::int32_t descriptionId) const = 0;
};

class DefaultLocalizationKeyProvider final : public ILocalizationKeyProvider {
 public:
  static constexpr const char* MissionTitleTemplate = "mission_title_{0:05}";
  static constexpr const char* MissionDescriptionTemplate = "mission_description_{0:05}";

  std::string GetMissionNameKey(std::int32_t nameId) const override;
  std::string GetMissionDescriptionKey(std::int32_t descriptionId) const override;
};

class GroupConverter : public Object, public Converter, public IGroupConverter {
 public:
  DESCRIBE_BASES(GroupConverter, IGroupConverter)

  MissionGroupPtr GetMissionGroupData(MissionGroups& missionGroupList, MissionDataConverterModel& model) final;
  void FillGroupWithEmptyGroupData(MissionDataConverterModel&) override {}

 protected:
  virtual MissionGroupPtr GetMissionGroupData(MissionDataConverterModel& model);
  virtual void OnFillMissionGroupFields(const MissionGroupPtr&, MissionDataConverterModel&) {}
};

class MissionConverter : public Object, public Converter, public IMissionConverter {
 public:
  DESCRIBE_BASES(MissionConverter, IMissionConverter)

  explicit MissionConverter(std::shared_ptr<ILocalizationKeyProvider> keys = nullptr);

  void FillMissionGroupData(const Nio::MissionGroupData& groupData, MissionDataConverterModel& model) final;

 protected:
  virtual void OnFillMissionGroupData(const MissionGroupPtr&, const MissionPtr&) {}
  virtual void SetIdentifier(const MissionPtr& mission, MissionDataConverterModel& model);
  virtual void SetEndOfLifeTimestamp(const MissionPtr& mission, MissionDataConverterModel& model);
  virtual void SetType(const MissionPtr& mission, MissionDataConverterModel& model);
  virtual void SetIcon(const MissionPtr& mission, MissionDataConverterModel& model);
  virtual void SetStake(const MissionPtr& mission, MissionDataConverterModel& model);
  virtual void SetProgress(const MissionPtr& mission, MissionDataConverterModel& model);
  virtual void SetName(const MissionPtr& mission, MissionDataConverterModel& model);
  virtual void SetDescription(const MissionPtr& mission, MissionDataConverterModel& model);
  virtual void SetDeletePossibility(const MissionPtr& mission, MissionDataConverterModel& model);
  virtual void OnSetMissionFields(const MissionPtr&, MissionDataConverterModel&) {}
  virtual MissionPtr GetMissionDataByMissionType(std::int32_t missionType);

 private:
  std::shared_ptr<ILocalizationKeyProvider> _keys;
  Inject<IConverterHolder> _converterHolder;
};

class RewardConverter : public Object, public Converter, public IRewardConverter {
 public:
  DESCRIBE_BASES(RewardConverter, IRewardConverter)

  void FillMissionRewardFields(const MissionPtr& missionDataClient, MissionDataConverterModel& model) override;

 private:
  Inject<IMissionRewardsFiller> _rewardsFiller;
};

class ConverterHolder final : public Object, public IConverterHolder {
 public:
  DESCRIBE_BASES(ConverterHolder, IConverterHolder)

  std::shared_ptr<IGroupConverter> GetGroupConverter(MissionsGroupType groupType) const override;
  std::shared_ptr<IMissionConverter> GetMissionConverter(MissionsGroupType groupType) const override;
  std::shared_ptr<IRewardConverter> GetRewardConverter(MissionsGroupType groupType) const override;

 private:
  // In the order of their bindings.
  InjectAll<IGroupConverter> _groupConverters;
  InjectAll<IMissionConverter> _missionConverters;
  InjectAll<IRewardConverter> _rewardConverters;
};

class MissionDataConverterFacade final : public Object, public IMissionDataConverterFacade {
 public:
  DESCRIBE_BASES(MissionDataConverterFacade, IMissionDataConverterFacade)

  std::optional<MissionGroups> ConvertMissionsSync(const Nio::SMissions& sync) override;
  MissionGroupPtr ConvertMissionInfoSync(const Nio::SMissionInfo& sync) override;

 private:
  Inject<IConverterHolder> _converterHolder;
};

/// A status code of the wire to a result, or `Undefined` with a warning.
template <class T>
T ConvertToResultEnum(std::int8_t statusCode) {
  const auto result = static_cast<T>(statusCode);
  if (IsEnumMember(result)) return result;
  CVLog::LogWarning(LogType::MissionsCore, "Unhandled {0} status code: {1}", TypeId::Of<T>().Name(),
                    static_cast<int>(statusCode));
  return T::Undefined;
}

/// Binds the framework's converters, each once, made at the first request: the game binds its own after them.
struct MissionDataConverterInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace CV::Framework::Missions::Core

#pragma once

// How the missions popup, its rows, the re-roll popup, the toasts and the scene's wiring reach each other.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/mvc/Model.h"
#include "framework/core/windows/IWindowController.h"
#include "framework/core/windows/WindowModel.h"
#include "missions/core/MissionData.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Event.h"
#include "platform/scene/Node.h"
#include "platform/tasks/Task.h"

namespace CV::Framework::Missions::Core::UI {

enum class LogType : std::int32_t { MissionsCoreUI };
DESCRIBE_ENUM(LogType, MissionsCoreUI)

/// The input of one row: the mission that it shows.
struct IMissionListItemData : ::CV::Framework::Core::MVC::Parameters::IParameters {
  virtual MissionPtr& MissionData() = 0;
};

struct MissionListItemData final : IMissionListItemData {
  explicit MissionListItemData(MissionPtr mission) : _mission(std::move(mission)) {}
  MissionPtr& MissionData() override { return _mission; }

 private:
  MissionPtr _mission;
};

struct GiveUpPopupParameters final : ::CV::Framework::Core::IWindowParameters {
  explicit GiveUpPopupParameters(MissionPtr mission) : MissionData(std::move(mission)) {}
  MissionPtr MissionData;
};

class IGiveUpPopupController {
 public:
  virtual ~IGiveUpPopupController() = default;
  /// The player confirmed the re-roll.
  virtual bool HasGivenUpMission() const = 0;
};

/// Opens the missions popup and the re-roll popup of the current scene.
class IMissionManager {
 public:
  virtual ~IMissionManager() = default;
  virtual std::shared_ptr<::CV::Framework::Core::WindowSystem::Windows::IWindowController> OpenMissionsPopUp() = 0;
  virtual void CloseMissionsPopUp() = 0;
  virtual std::shared_ptr<::CV::Framework::Core::WindowSystem::Windows::IWindowController> OpenGiveUpPopUp(
      std::shared_ptr<GiveUpPopupParameters> parameters) = 0;
  virtual void CloseGiveUpPopUp() = 0;
};

class IDailyMissionManager : public virtual IMissionManager {};

class IMissionListItemController {
 public:
  virtual ~IMissionListItemController() = default;
  Event<IMissionListItemController&> OnOpenEvent;
  Event<IMissionListItemController&> OnCloseEvent;
  /// 0 without a mission.
  virtual std::int64_t MissionIdentifier() const = 0;
  virtual void SetHierarchyIndex(int index) = 0;
  virtual void UpdateItemData(std::shared_ptr<IMissionListItemData> data) = 0;
};

using ItemCreated = Platform::Callback<void(std::shared_ptr<IMissionListItemController>)>;

class IMissionListItemManager {
 public:
  virtual ~IMissionListItemManager() = default;
  /// The controller at once, or none for input of another kind; the callback when its view exists.
  virtual std::shared_ptr<IMissionListItemController> OpenMissionItem(
      Platform::Ref<Platform::Node> parent,
      std::shared_ptr<::CV::Framework::Core::MVC::Parameters::IParameters> inputData,
      ItemCreated onViewCreatedCallback) = 0;
};

class IDailyMissionItemManager : public virtual IMissionListItemManager {};

/// What a mission's icon asset name or type looks like.
struct MissionsTypesSettings {
  static constexpr const char* AssetAddress = "Configs/CV Missions/MissionsTypesConfig";

  struct MissionType {
    int Type = 0;
    std::string AssetName;
    std::string Sprite;
    DESCRIBE(MissionType, (), (Type, AssetName, Sprite))
  };

  /// None when no entry matches.
  Platform::Sprite GetMissionImage(std::string_view assetName) const;
  Platform::Sprite GetMissionImageByType(int type) const;

  std::vector<MissionType> TypeList;
  DESCRIBE(MissionsTypesSettings, (), (TypeList))
};

/// What each reward currency looks like.
struct MissionsRewardSettings {
  static constexpr const char* AssetAddress = "Configs/CV Missions/MissionsRewardConfig";

  struct RewardSettings {
    std::int64_t Currency = 0;
    std::string Sprite;
    DESCRIBE(RewardSettings, (), (Currency, Sprite))
  };

  /// Null without an entry.
  const RewardSettings* Find(std::int64_t currency) const;

  std::vector<RewardSettings> RewardConfigsList;
  DESCRIBE(MissionsRewardSettings, (), (RewardConfigsList))
};

}  // namespace CV::Framework::Missions::Core::UI

namespace CV::Framework::Missions::Daily::UI {

enum class LogType : std::int32_t { MissionsDailyUI };
DESCRIBE_ENUM(LogType, MissionsDailyUI)

}  // namespace CV::Framework::Missions::Daily::UI

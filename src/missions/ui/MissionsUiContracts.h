#pragma once

// How the missions popup, its rows, the re-roll popup, the toasts and the scene's wiring reach each other.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/mvc/Model.h"
#include "framework/core/mvc/ViewManager.h"
#include "framework/core/windows/IWindowController.h"
#include "framework/core/windows/IWindowView.h"
#include "framework/core/windows/WindowModel.h"
#include "missions/service/domain/MissionData.h"
#include "platform/assets/Sprite.h"
#include "platform/container/Inject.h"
#include "platform/container/Lifecycle.h"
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

struct GiveUpPopupParameters final : ::CV::Framework::Core::WindowSystem::IWindowParameters {
  explicit GiveUpPopupParameters(MissionPtr mission) : MissionData(std::move(mission)) {}
  MissionPtr MissionData;
};

/// Makes the row of a mission, from the template that fits its type. The view, or none, goes to the callback.
class IMissionListItemFactory {
 public:
  virtual ~IMissionListItemFactory() = default;
  virtual Task<> CreateMissionListItem(Ref<Node> parent,
                                       std::shared_ptr<::CV::Framework::Core::MVC::Parameters::IParameters> parameters,
                                       ::CV::Framework::Core::MVC::ViewCallback created) = 0;
};

/// Registers the rows of a scene's missions with its view manager, each row made by the item factory.
class MissionItemMapper : public Object, public IInitializable {
 public:
  void Initialize() final { RegisterMissionItem(); }

 protected:
  /// Registers each controller of a row.
  virtual void RegisterMissionItem() = 0;

  template <class TController>
  void Register() {
    _viewManager->Register<TController>(
        {this, [this](Ref<Node> parent, std::shared_ptr<::CV::Framework::Core::MVC::Parameters::IParameters> input,
                      ::CV::Framework::Core::MVC::ViewCallback created) {
           _factory->CreateMissionListItem(std::move(parent), std::move(input), std::move(created));
         }});
  }

 private:
  Inject<::CV::Framework::Core::MVC::Managers::IViewManager> _viewManager;
  Inject<IMissionListItemFactory> _factory;
};

/// Makes the views of the missions popup and of the re-roll popup. None if a template is missing.
class IMissionsPopUpFactory {
 public:
  virtual ~IMissionsPopUpFactory() = default;
  virtual Task<Ref<::CV::Framework::Core::WindowSystem::Windows::IWindowView>> CreateMissionsPopUp(
      Ref<Node> parent) = 0;
  virtual Task<Ref<::CV::Framework::Core::WindowSystem::Windows::IWindowView>> CreateGiveUpPopUp(Ref<Node> parent) = 0;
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

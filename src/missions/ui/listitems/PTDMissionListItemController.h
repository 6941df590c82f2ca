#pragma once

// The game's behaviour of a mission's row, for all three kinds, and what the popup and the tutorial ask of it.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/mvc/Controller.h"
#include "missions/service/MissionService.h"
#include "missions/ui/MissionListItem.h"
#include "missions/ui/listitems/PTDMissionListItemView.h"
#include "platform/core/Event.h"

namespace Plumtide::Services::Friends {
class IFriendServiceModel;
}
namespace Plumtide::Services::Inventory {
class IInventoryService;
}
namespace Plumtide::Services::Connection {
class IConnectionMonitorService;
}
namespace Plumtide::Services::NPC {
class INpcFactory;
}
namespace CV::Framework::SharedModels::User {
class IUserModel;
}  // namespace CV::Framework::SharedModels::User

namespace Plumtide::Scenes::Generic::Missions::MissionItems {

/// What the popup and the missions tutorial ask of a row.
class IPTDMissionListItemController : public virtual MissionsUI::IMissionListItemController {
 public:
  Event<IPTDMissionListItemController&> CollectClicked;
  Event<IPTDMissionListItemController&> MissionCollected;
  Event<> ChangedScale;

  virtual bool ManuallyControlled() const = 0;
  virtual const std::vector<Core::MissionRewardPtr>& MissionRewardList() const = 0;
  virtual Core::MissionPtr CurrentMissionData() const = 0;
  /// -1 for a mission of another kind of record.
  virtual std::int64_t MissionGiverNpcId() const = 0;
  virtual Ref<Button> CollectButton() const = 0;
  virtual Seconds AnimateNpcExperience(Ref<Node> origin) = 0;
  virtual Ref<Node> GetAnimationOriginForReward(const Core::MissionRewardPtr& reward) const = 0;
  virtual void UpdateNpcExperience() = 0;
  virtual void DoClose() = 0;
  virtual void DisableAllButtons() = 0;
};

/// The game's behaviour of a row: its giver, the give-away, and a collection that the popup finishes.
class PTDMissionListItemController
    : public MissionsUI::MissionListItemController<PTDMissionListItemView, PTDMissionListItemModel>,
      public IPTDMissionListItemController {
 public:
  bool ManuallyControlled() const override { return _manuallyControlled; }
  const std::vector<Core::MissionRewardPtr>& MissionRewardList() const override;
  Core::MissionPtr CurrentMissionData() const override { return Model->CachedMissionData; }
  std::int64_t MissionGiverNpcId() const override;
  Ref<Button> CollectButton() const override { return View ? View->CollectButton() : nullptr; }
  Seconds AnimateNpcExperience(Ref<Node> origin) override;
  Ref<Node> GetAnimationOriginForReward(const Core::MissionRewardPtr& reward) const override;
  void UpdateNpcExperience() override;
  void DoClose() override;
  void DisableAllButtons() override { Model->CurrentMissionState = MissionState::Waiting; }
  void Close() override;

 protected:
  Core::IMissionService& MissionService() override { return *_dailyMissionService; }
  MissionsUI::IMissionManager& MissionManager() override { return *_dailyMissionManager; }
  void OnApplyView(PTDMissionListItemView& view) override;
  void OnAddListeners(PTDMissionListItemView& view) override;
  void OnAddMissionListeners(const Core::MissionPtr& mission) override;
  void BeforeSetContent() override;
  void AfterSetContent(const Core::MissionPtr& mission) override { ShowGiver(mission); }
  /// The row stays until the popup has shown its rewards flying, and then closes it.
  void SetCollectedState() override;
  void OnCollected() override { SetCollectedState(); }
  void OnCollectButtonClickEvent() override;
  void OnMissionButtonClickEvent() override;
  void OnProgressUpdatedEvent() override;
  /// Where the mission button leads: the lobby.
  virtual void GoToMission();

 private:
  Task<> ShowGiver(Core::MissionPtr mission);

  Inject<Core::IDailyMissionService> _dailyMissionService;
  Inject<MissionsUI::IDailyMissionManager> _dailyMissionManager;
  Inject<Services::Friends::IFriendServiceModel> _friendServiceModel;
  Inject<Services::NPC::INpcFactory> _npcFactory;
  Inject<CV::Framework::SharedModels::User::IUserModel> _userModel;
  Inject<Services::Connection::IConnectionMonitorService> ConnectionMonitorService;
  Inject<Services::Inventory::IInventoryService> InventoryService;

  std::shared_ptr<const ReactiveProperty<std::int64_t>> _currencyCount;
  bool _manuallyControlled = false;
  bool _closing = false;
};

class CommonMissionListItemController final : public PTDMissionListItemController {};

/// Its view's give-away button hands the currency over.
class GiveAwayMissionListItemController final : public PTDMissionListItemController {
 protected:
  void OnAddListeners(PTDMissionListItemView& view) override;

 private:
  void OnGiveAwayButtonClicked();
};

/// Its mission button opens the catalog at the item.
class ObtainGameItemMissionListItemController final : public PTDMissionListItemController {
 private:
  void GoToMission() override;
};

}  // namespace Plumtide::Scenes::Generic::Missions::MissionItems

#pragma once

#include <vector>

#include "clubhouse/customization/CustomizationResponses.h"
#include "platform/container/Inject.h"
#include "platform/core/Event.h"

namespace CV::Framework::Network::Messages {
class IMessageNotifySender;
class IMessageSubscriber;
}  // namespace CV::Framework::Network::Messages

namespace CV::Framework::Customization {

/// Keeps the customization configuration and the player's records in step with the server.
///
/// No request waits: its reply raises an event. After a reply that failed, or does not fit the records, all records
/// are asked for again. A request that names a record or a slot that is not there throws, and sends nothing.
class CustomizationManager final : public Object,
                                   public ICustomizationPlayerData,
                                   public IInitializable,
                                   public IDisposable {
 public:
  DESCRIBE_BASES(CustomizationManager, ICustomizationPlayerData)

  void Initialize() override;
  void Dispose() override { _listening.Renew(); }

  const CustomizationConfigMap& CustomizationConfigs() const { return _customizationConfigs; }
  CustomizationPlayerData& PlayerData() override { return _playerData; }
  std::vector<std::shared_ptr<const CustomizationGroupDto>> GetAllConfigsWithType(int type) const;
  /// By record id; null if there is none.
  std::shared_ptr<CustomizationGroupPlayerDataDto> GetGroupPlayerData(std::int64_t groupId) const;
  /// 0 for an empty or unknown slot.
  std::int64_t GetItemInstanceId(std::int64_t groupId, int slot) const;

  void AddNewPlayerDataGroup(std::int64_t groupId);
  void RemovePlayerDataGroup(std::int64_t id);
  void SetGameItem(const CustomizationGameItemChangeDto& data);
  void RemoveGameItem(const CustomizationGameItemChangeDto& data);
  void SetParam(const CustomizationParamChangeDto& changeDto);
  void SetSlotParam(const CustomizationSlotParamChangeDto& changeDto);
  void RefreshPlayerData();

  Event<> ConfigEvent;
  /// All records have been replaced by new objects.
  Event<> PlayerDataEvent;
  // These carry the id of a group record.
  Event<std::int64_t> AddNewPlayerDataEvent;
  Event<std::int64_t> RemovePlayerDataEvent;
  Event<std::int64_t> OnePlayerDataUpdateEvent;

 private:
  template <class TSync>
  void FollowChanges();
  bool Apply(const CustomizationResponse& response);
  const CustomizationGroupPlayerDataDto& RequirePlayerData(std::int64_t id) const;

  Inject<IMessageSubscriber> _messageSubscriber;
  Inject<IMessageNotifySender> _notifySender;
  Scope _listening{this};
  CustomizationConfigMap _customizationConfigs;
  CustomizationPlayerData _playerData;
};

}  // namespace CV::Framework::Customization

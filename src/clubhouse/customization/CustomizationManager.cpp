/*
 * Checks requests against the local records and sends them as notifies, leaving the records
 * untouched until the server answers. The answer arrives as a sync, whose response writes itself
 * into the records through Apply, and then an event is raised. If that fails, a refresh is sent,
 * and its answer replaces the whole set of records.
 */
#include "clubhouse/customization/CustomizationManager.h"

#include "clubhouse/customization/CustomizationMessages.h"
#include "framework/core/logging/CVLog.h"
#include "framework/core/messages/MessageBus.h"

namespace CV::Framework::Customization {

// For syncs whose response has a ChangeDto. Adding and removing a record have subscriptions of
// their own because they raise other events. Listeners run after the change, so they read the new
// values.
template <class TSync>
void CustomizationManager::FollowChanges() {
  _messageSubscriber->Subscribe(_listening, [this](const TSync& sync) {
    if (Apply(sync.Response)) OnePlayerDataUpdateEvent.Raise(sync.Response.ChangeDto.GroupId);
  });
}

// Subscribes and requests nothing; the first records have to be asked for with RefreshPlayerData.
void CustomizationManager::Initialize() {
  _messageSubscriber->Subscribe(_listening, [this](const CustomizationCfgSync& sync) {
    _customizationConfigs = sync.CustomizationConfigs;
    ConfigEvent.Raise();
  });
  _messageSubscriber->Subscribe(_listening, [this](const CustomizationPlayerDataSync& sync) {
    // The message's record objects are shared, not cloned. A pointer got earlier from
    // GetGroupPlayerData keeps its old object, which later replies no longer update.
    _playerData = sync.Data;
    PlayerDataEvent.Raise();
  });
  _messageSubscriber->Subscribe(_listening, [this](const CustomizationAddNewPlayerDataSync& sync) {
    // Apply fails for a reply without player data, so the pointer is set when the event reads the
    // new record's id.
    if (Apply(sync.Response)) AddNewPlayerDataEvent.Raise(sync.Response.AddedPlayerData->Id);
  });
  _messageSubscriber->Subscribe(_listening, [this](const CustomizationRemovePlayerDataSync& sync) {
    // The record is already gone when listeners get its id.
    if (Apply(sync.Response)) RemovePlayerDataEvent.Raise(sync.Response.Id);
  });
  FollowChanges<CustomizationSetGroupParamSync>();
  FollowChanges<CustomizationSetSlotParamSync>();
  FollowChanges<CustomizationSetGameItemSync>();
  FollowChanges<CustomizationRemoveGameItemSync>();
}

// True when the records were changed. The status must be tested first, since TryToSyncData throws
// on an error reply.
bool CustomizationManager::Apply(const CustomizationResponse& response) {
  if (response.IsError()) {
    CVLog::LogError(NetworkLogType::Message, "[CustomizationManager] response error: {0}", response.ErrorMessage());
  } else if (const auto error = response.TryToSyncData(*this)) {
    CVLog::LogError(NetworkLogType::Message, "[CustomizationManager] sync error: {0}", *error);
  } else {
    return true;
  }
  RefreshPlayerData();
  return false;
}

std::vector<std::shared_ptr<const CustomizationGroupDto>> CustomizationManager::GetAllConfigsWithType(int type) const {
  std::vector<std::shared_ptr<const CustomizationGroupDto>> groups;
  for (const auto& [id, group] : _customizationConfigs) {
    if (group->Type == type) groups.push_back(group);
  }
  return groups;
}

std::shared_ptr<CustomizationGroupPlayerDataDto> CustomizationManager::GetGroupPlayerData(std::int64_t groupId) const {
  const auto* record = Find(_playerData, groupId);
  return record != nullptr ? *record : nullptr;
}

// The slot is a slot record's key, widened to the map's key type, and not the slot's number from
// the configuration.
std::int64_t CustomizationManager::GetItemInstanceId(std::int64_t groupId, int slot) const {
  const auto record = GetGroupPlayerData(groupId);
  const auto* slotRecord = record ? Find(record->CustomizationSlots, std::int64_t{slot}) : nullptr;
  return slotRecord != nullptr ? (*slotRecord)->GameItemInstanceId : 0;
}

// The reference is good while _playerData holds the record, so don't keep it past the next sync.
const CustomizationGroupPlayerDataDto& CustomizationManager::RequirePlayerData(std::int64_t id) const {
  const auto record = GetGroupPlayerData(id);
  if (!record) throw std::runtime_error(fmt::format("[CustomizationManager] don't have player data: {}", id));
  return *record;
}

// No record is required here: the id is that of a configuration group.
void CustomizationManager::AddNewPlayerDataGroup(std::int64_t groupId) {
  _notifySender->Send(CustomizationAddNewPlayerDataNotify{.GroupId = groupId});
}

void CustomizationManager::RemovePlayerDataGroup(std::int64_t id) {
  RequirePlayerData(id);
  _notifySender->Send(CustomizationRemovePlayerDataNotify{.Id = id});
}

// The slot isn't checked, as its record is made when the reply is applied.
void CustomizationManager::SetGameItem(const CustomizationGameItemChangeDto& data) {
  RequirePlayerData(data.GroupId);
  _notifySender->Send(CustomizationSetGameItemNotify{{.Data = data}});
}

// The caller must name the item it believes is there: with item 90 in the slot, a request to
// remove 91 throws.
void CustomizationManager::RemoveGameItem(const CustomizationGameItemChangeDto& data) {
  const auto* slot = Find(RequirePlayerData(data.GroupId).CustomizationSlots, data.SlotId);
  if (slot == nullptr) {
    throw std::runtime_error(fmt::format("[CustomizationManager] don't have item in slot: {}", data.SlotId));
  }
  if ((*slot)->GameItemInstanceId != data.GameItemInstanceId) {
    throw std::runtime_error(fmt::format("[CustomizationManager] other item in slot: {}", data.SlotId));
  }
  _notifySender->Send(CustomizationRemoveGameItemNotify{{.Data = data}});
}

void CustomizationManager::SetParam(const CustomizationParamChangeDto& changeDto) {
  RequirePlayerData(changeDto.GroupId);
  _notifySender->Send(CustomizationSetGroupParamNotify{.ChangeDto = changeDto});
}

void CustomizationManager::SetSlotParam(const CustomizationSlotParamChangeDto& changeDto) {
  RequirePlayerData(changeDto.GroupId);
  _notifySender->Send(CustomizationSetSlotParamNotify{.ChangeDto = changeDto});
}

void CustomizationManager::RefreshPlayerData() { _notifySender->Send(CustomizationPlayerDataNotify()); }

}  // namespace CV::Framework::Customization

/*
 * Messages that carry customization between the network handlers and CustomizationManager. Syncs
 * bring the server's data and replies in, notifies take requests out. Each reply has its own sync
 * type because the manager subscribes by type, while the shared shape sits in base templates and
 * structs.
 */
#pragma once

#include "clubhouse/customization/CustomizationResponses.h"
#include "framework/core/messages/Message.h"

namespace CV::Framework::Customization {

// The complete configuration; the manager swaps its own for this one, so groups that nobody else
// holds are freed.
struct CustomizationCfgSync : MessageSync {
  DESCRIBE(CustomizationCfgSync, (MessageSync), (CustomizationConfigs))
  CustomizationConfigMap CustomizationConfigs;
};

// The complete set of records, by record id, and not a list of changes.
struct CustomizationPlayerDataSync : MessageSync {
  DESCRIBE(CustomizationPlayerDataSync, (MessageSync), (Data))
  CustomizationPlayerData Data;
};

// Wraps a reply. The member must be called Response, as ResponseHandler fills it and the manager's
// FollowChanges reads it by that name.
template <class TResponse>
struct CustomizationResponseSync : MessageSync {
  DESCRIBE(CustomizationResponseSync, (MessageSync), (Response))
  TResponse Response;
};

struct CustomizationAddNewPlayerDataSync : CustomizationResponseSync<AddNewPlayerDataResponse> {
  DESCRIBE_BASES(CustomizationAddNewPlayerDataSync, CustomizationResponseSync<AddNewPlayerDataResponse>)
};

struct CustomizationRemovePlayerDataSync : CustomizationResponseSync<RemovePlayerDataResponse> {
  DESCRIBE_BASES(CustomizationRemovePlayerDataSync, CustomizationResponseSync<RemovePlayerDataResponse>)
};

struct CustomizationSetGameItemSync : CustomizationResponseSync<SetGameItemResponse> {
  DESCRIBE_BASES(CustomizationSetGameItemSync, CustomizationResponseSync<SetGameItemResponse>)
};

struct CustomizationRemoveGameItemSync : CustomizationResponseSync<RemoveGameItemResponse> {
  DESCRIBE_BASES(CustomizationRemoveGameItemSync, CustomizationResponseSync<RemoveGameItemResponse>)
};

struct CustomizationSetGroupParamSync : CustomizationResponseSync<SetGroupParamResponse> {
  DESCRIBE_BASES(CustomizationSetGroupParamSync, CustomizationResponseSync<SetGroupParamResponse>)
};

struct CustomizationSetSlotParamSync : CustomizationResponseSync<SetSlotParamResponse> {
  DESCRIBE_BASES(CustomizationSetSlotParamSync, CustomizationResponseSync<SetSlotParamResponse>)
};

struct CustomizationAddNewPlayerDataNotify : MessageNotify {
  DESCRIBE(CustomizationAddNewPlayerDataNotify, (MessageNotify), (GroupId))
  /// The configuration's group.
  std::int64_t GroupId = 0;
};

// Id is that of the player's record, unlike the GroupId sent when adding one.
struct CustomizationRemovePlayerDataNotify : MessageNotify {
  DESCRIBE(CustomizationRemovePlayerDataNotify, (MessageNotify), (Id))
  std::int64_t Id = 0;
};

// Common base of setting and removing an item, which lets the handlers describe the path to a
// field once for both.
struct CustomizationGameItemChangeNotify : MessageNotify {
  DESCRIBE(CustomizationGameItemChangeNotify, (MessageNotify), (Data))
  CustomizationGameItemChangeDto Data;
};

struct CustomizationSetGameItemNotify : CustomizationGameItemChangeNotify {
  DESCRIBE_BASES(CustomizationSetGameItemNotify, CustomizationGameItemChangeNotify)
};

// The item id in Data serves the manager's check and is not copied to the wire message.
struct CustomizationRemoveGameItemNotify : CustomizationGameItemChangeNotify {
  DESCRIBE_BASES(CustomizationRemoveGameItemNotify, CustomizationGameItemChangeNotify)
};

// Changes a parameter of the whole group record; the slot variant below also names a slot.
struct CustomizationSetGroupParamNotify : MessageNotify {
  DESCRIBE(CustomizationSetGroupParamNotify, (MessageNotify), (ChangeDto))
  CustomizationParamChangeDto ChangeDto;
};

struct CustomizationSetSlotParamNotify : MessageNotify {
  DESCRIBE(CustomizationSetSlotParamNotify, (MessageNotify), (ChangeDto))
  CustomizationSlotParamChangeDto ChangeDto;
};

/// Asks for all of the player's records.
struct CustomizationPlayerDataNotify : EmptyMessageNotify {
  DESCRIBE_BASES(CustomizationPlayerDataNotify, EmptyMessageNotify)
};

}  // namespace CV::Framework::Customization

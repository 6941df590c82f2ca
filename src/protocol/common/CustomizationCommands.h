/*
 * Describes the clubhouse in two layers: configuration records for groups and their slots, and
 * player records that refer to them by groupId and slotId. One message delivers each layer, and
 * the remaining commands change a single item or parameter at a time. Answers extend ResultMsg and
 * repeat the ids of the request, so a receiver can apply a change without remembering what was
 * asked. Records nested in a message hold Since<1> fields too, so the version of the enclosing
 * message matters even where its own list has none.
 */
#pragma once

// The layout of the clubhouse, as groups of slots, and what the player has placed in them.

#include "net/codec/Msg.h"
#include "net/codec/Protocol.h"
#include "net/codec/ResultMsg.h"
#include "net/codec/WireTypes.h"

namespace Nio {

// A slot names its group in groupId, although it also travels inside that group's
// customizationSlots.
struct CustomizationSlot {
  std::int64_t id = 0;
  std::int64_t groupId = 0;
  std::int32_t type = 0;
  Map<std::int32_t, String> attributes;
  List<std::int64_t> availableGameItemTypes;
  List<std::int64_t> availableGameItems;

  WIRE_FIELDS(id, groupId, type, attributes, Limited(availableGameItemTypes), Limited(availableGameItems))
};

// Groups form a tree stored in both directions, through parentId and children, so a change to one
// has to be matched in the other. The attributes come last and only from version 1.
struct CustomizationGroup {
  std::int64_t id = 0;
  std::int64_t parentId = 0;
  bool lockObjects = false;
  std::int32_t type = 0;
  std::int64_t priceProductId = 0;
  Map<std::int64_t, CustomizationSlot> customizationSlots;
  List<std::int64_t> children;
  Map<std::int32_t, String> attributes;

  WIRE_FIELDS(id, parentId, lockObjects, type, priceProductId, customizationSlots, Limited(children),
              Since<1>(attributes))
};

/// The player's state of one group.
struct CustomizationGroupPlayerData {
  // id identifies the player's record and slotId the configured slot it fills. gameItemId stands
  // before params but exists only from version 1, so at version 0 params follows
  // gameItemInstanceId directly.
  struct CustomizationSlotPlayerData {
    std::int64_t id = 0;
    std::int64_t slotId = 0;
    std::int64_t gameItemInstanceId = 0;
    std::int64_t gameItemId = 0;
    Map<std::int32_t, String> params;

    WIRE_FIELDS(id, slotId, gameItemInstanceId, Since<1>(gameItemId), params)
  };

  std::int64_t id = 0;
  std::int64_t groupId = 0;
  Map<std::int32_t, String> params;
  Map<std::int64_t, CustomizationSlotPlayerData> customizationSlots;

  WIRE_FIELDS(id, groupId, params, customizationSlots)
};

// Needs version 1 for the attributes inside each group, though its own list has no versioned
// field.
struct SCustomizationCfg : Msg {
  SCustomizationCfg() : Msg(Protocol::S_CUSTOMIZATION_CFG, 1) {}

  /// By group id.
  Map<std::int64_t, CustomizationGroup> customizationConfigs;

  WIRE_BODY(Msg, customizationConfigs)
};

// Unlike the configuration map, an entry here can hold a key with no record, so test the value
// before using it. To find a group's data, compare groupId inside the records; looking up a group
// id as the key finds the wrong entry or none.
struct SCustomizationPlayerData : Msg {
  SCustomizationPlayerData() : Msg(Protocol::S_CUSTOMIZATION_PLAYER_DATA, 1) {}

  /// By the id of the player's record, not of its group.
  Map<std::int64_t, std::optional<CustomizationGroupPlayerData>> data;

  WIRE_BODY(Msg, data)
};

// Version 1 concerns gameItemId within playerData. The record is optional, so groupId is repeated
// beside it and still tells which group was meant when there is no record.
struct SCustomizationAddNewPlayerDataGroupResponse : ResultMsg {
  SCustomizationAddNewPlayerDataGroupResponse()
      : ResultMsg(Protocol::S_CUSTOMIZATION_ADD_NEW_PLAYER_DATA_GROUP_RESPONSE, 1) {}

  std::optional<CustomizationGroupPlayerData> playerData;
  std::int64_t groupId = 0;
  std::int32_t gameShopStatus = 0;

  WIRE_BODY(ResultMsg, playerData, groupId, gameShopStatus)
};

struct SCustomizationRemovePlayerDataResponse : ResultMsg {
  SCustomizationRemovePlayerDataResponse() : ResultMsg(Protocol::S_CUSTOMIZATION_REMOVE_PLAYER_DATA_RESPONSE) {}

  std::int64_t groupId = 0;

  WIRE_BODY(ResultMsg, groupId)
};

// Addresses the slot by group and slot, and the item by its instance, not by gameItemId.
struct CCustomizationSetGameItem : Msg {
  CCustomizationSetGameItem() : Msg(Protocol::C_CUSTOMIZATION_SET_GAME_ITEM) {}

  std::int64_t groupId = 0;
  std::int64_t slotId = 0;
  std::int64_t gameItemInstanceId = 0;

  WIRE_BODY(Msg, groupId, slotId, gameItemInstanceId)
};

struct SCustomizationSetGameItemResponse : ResultMsg {
  SCustomizationSetGameItemResponse() : ResultMsg(Protocol::S_CUSTOMIZATION_SET_GAME_ITEM_RESPONSE) {}

  std::int64_t groupId = 0;
  std::int64_t slotId = 0;
  std::int64_t gameItemInstanceId = 0;

  WIRE_BODY(ResultMsg, groupId, slotId, gameItemInstanceId)
};

struct CCustomizationRemoveGameItem : Msg {
  CCustomizationRemoveGameItem() : Msg(Protocol::C_CUSTOMIZATION_REMOVE_GAME_ITEM) {}

  std::int64_t groupId = 0;
  std::int64_t slotId = 0;

  WIRE_BODY(Msg, groupId, slotId)
};

// Adds the item's instance id, which the request does not give, so the receiver learns what left
// the slot.
struct SCustomizationRemoveGameItemResponse : ResultMsg {
  SCustomizationRemoveGameItemResponse() : ResultMsg(Protocol::S_CUSTOMIZATION_REMOVE_GAME_ITEM_RESPONSE) {}

  std::int64_t groupId = 0;
  std::int64_t slotId = 0;
  std::int64_t gameItemInstanceId = 0;

  WIRE_BODY(ResultMsg, groupId, slotId, gameItemInstanceId)
};

// paramId and paramValue have the key and value types of params in CustomizationGroupPlayerData. A
// number or flag therefore has to be sent as text.
struct CCustomizationSetGroupParam : Msg {
  CCustomizationSetGroupParam() : Msg(Protocol::C_CUSTOMIZATION_SET_GROUP_PARAM) {}

  std::int64_t groupId = 0;
  std::int32_t paramId = 0;
  String paramValue;

  WIRE_BODY(Msg, groupId, paramId, paramValue)
};

struct SCustomizationSetGroupParamResponse : ResultMsg {
  SCustomizationSetGroupParamResponse() : ResultMsg(Protocol::S_CUSTOMIZATION_SET_GROUP_PARAM_RESPONSE) {}

  std::int64_t groupId = 0;
  std::int32_t paramId = 0;
  String paramValue;

  WIRE_BODY(ResultMsg, groupId, paramId, paramValue)
};

// Differs from the group form by slotId, which stands between groupId and paramId; the two bodies
// are not interchangeable.
struct CCustomizationSetSlotParam : Msg {
  CCustomizationSetSlotParam() : Msg(Protocol::C_CUSTOMIZATION_SET_SLOT_PARAM) {}

  std::int64_t groupId = 0;
  std::int64_t slotId = 0;
  std::int32_t paramId = 0;
  String paramValue;

  WIRE_BODY(Msg, groupId, slotId, paramId, paramValue)
};

// Returns the whole address of the parameter with its value, enough to find the params entry of
// one slot.
struct SCustomizationSetSlotParamResponse : ResultMsg {
  SCustomizationSetSlotParamResponse() : ResultMsg(Protocol::S_CUSTOMIZATION_SET_SLOT_PARAM_RESPONSE) {}

  std::int64_t groupId = 0;
  std::int64_t slotId = 0;
  std::int32_t paramId = 0;
  String paramValue;

  WIRE_BODY(ResultMsg, groupId, slotId, paramId, paramValue)
};

}  // namespace Nio

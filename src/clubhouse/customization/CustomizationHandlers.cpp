/*
 * Translates customization traffic in both directions between the protocol's wire structs and the
 * client's own sync and notify messages. Incoming data becomes a sync: the configuration and the
 * player's records have handlers of their own, while replies to changes share ResponseHandler,
 * which picks a Fill overload by the type of the response. Outgoing notifies are described as
 * lists of field copies, with Path reaching into the nested change. The handlers keep no state;
 * CustomizationManager subscribes to the syncs and sends the notifies.
 */
#include "clubhouse/customization/CustomizationInstaller.h"
#include "clubhouse/customization/CustomizationMessages.h"
#include "net/codec/ValueMsg.h"
#include "net/handlers/CopyHandler.h"
#include "net/handlers/HandlerInstaller.h"
#include "protocol/common/CustomizationCommands.h"

using CV::Framework::PlatformNetClient::Handlers::Copy;
using CV::Framework::PlatformNetClient::Handlers::CopyNotifyHandler;
using CV::Framework::PlatformNetClient::Handlers::EmptyNotifyHandler;
using CV::Framework::PlatformNetClient::Handlers::PlatformSyncHandler;
using CV::Framework::PlatformNetClient::Mappers::HandlerInstaller;

namespace CV::Framework::Customization {
namespace {

using namespace Nio;
// Declared in here: at file level, the platform's own Path, which our namespaces see, would stand beside it.
using CV::Framework::PlatformNetClient::Handlers::Path;

// Turns the wire configuration, where groups name their children by id, into objects that point at
// each other. That takes two passes, since a group may list a child that comes later in the map:
// if group 1 has child 2, object 2 must exist before 1 can point to it.
class CustomizationCfgSyncHandler final
    : public PlatformSyncHandler<CustomizationCfgSync, SCustomizationCfg, Protocol::S_CUSTOMIZATION_CFG> {
  void Handle(const SCustomizationCfg& message) override {
    // The pointers are to non-const groups here because Children is filled in after the objects
    // are made.
    OrderedMap<std::int64_t, std::shared_ptr<CustomizationGroupDto>> groups;
    for (const auto& [id, group] : OrEmpty(message.customizationConfigs)) groups[id] = Convert(id, group);
    for (const auto& [id, group] : OrEmpty(message.customizationConfigs)) {
      // A child id that has no group in this same message is skipped, so Children may be shorter
      // than the list on the wire.
      for (const std::int64_t childId : OrEmpty(group.children)) {
        // Children are weak pointers. The map is what keeps the groups alive, and groups that
        // refer to each other form no ownership cycle.
        if (const auto* child = Find(groups, childId)) groups[id]->Children.emplace_back(*child);
      }
    }
    // Copying by range turns each pointer into one to a const group while the objects stay the
    // same, so the weak pointers set above remain good. Any change to a group has to be made
    // before this, as receivers get read-only objects.
    Send({.CustomizationConfigs = {groups.begin(), groups.end()}});
  }

  // Converts one group without its children, which Handle links once every group exists.
  static std::shared_ptr<CustomizationGroupDto> Convert(std::int64_t id, const CustomizationGroup& group) {
    // The id is the key of the wire map, the same key under which Handle stores the group and
    // looks up children.
    CustomizationGroupDto converted{
        .GroupId = id, .IsLockObjects = group.lockObjects, .Type = group.type, .PriceProductId = group.priceProductId};
    for (const auto& [key, slot] : OrEmpty(group.customizationSlots)) {
      // The slot's number comes from the wire's type, while the map key stays the slot's key. A
      // slot under key 7 with type 2 becomes CustomizationObjects[7] with SlotId 2, so the two
      // must not be swapped when looking a slot up.
      converted.CustomizationObjects[key] = {.GroupId = slot.groupId,
                                             .SlotId = slot.type,
                                             .Attributes = OrEmpty(slot.attributes),
                                             .AvailableGameItemTypes = OrEmpty(slot.availableGameItemTypes),
                                             .AvailableGameItems = OrEmpty(slot.availableGameItems)};
    }
    return std::make_shared<CustomizationGroupDto>(std::move(converted));
  }
};

// Passes on the player's records as one complete set. The manager replaces what it holds with this
// set rather than merging it.
class CustomizationPlayerDataSyncHandler final
    : public PlatformSyncHandler<CustomizationPlayerDataSync, SCustomizationPlayerData,
                                 Protocol::S_CUSTOMIZATION_PLAYER_DATA> {
  void Handle(const SCustomizationPlayerData& message) override {
    CustomizationPlayerDataSync sync;
    for (const auto& [id, record] : OrEmpty(message.data)) {
      // An id without a record gets no entry. A null entry would count as present in
      // CustomizationResponse::Apply, which dereferences whatever record it finds under an id.
      if (record) sync.Data[id] = ParsePlayerData(id, record);
    }
    // Sent even when no record was found, and the manager's records then become empty.
    Send(sync);
  }
};

// Without player data the pointer stays null, which SyncDataInternal later reports as an error.
// The id is taken from the record itself, because the request named a group of the configuration
// and not a record.
void Fill(AddNewPlayerDataResponse& response, const SCustomizationAddNewPlayerDataGroupResponse& message) {
  if (message.playerData) response.AddedPlayerData = ParsePlayerData(message.playerData->id, message.playerData);
}

// What the wire calls groupId is the id of the player's record here: the response looks it up
// among the records.
void Fill(RemovePlayerDataResponse& response, const SCustomizationRemovePlayerDataResponse& message) {
  response.Id = message.groupId;
}

// Serves both the set and the remove reply, as both responses derive from GameItemResponse and
// both wire structs have these three fields. The values go in by position and the targets share
// one type, so a wrong order would compile unnoticed.
void Fill(GameItemResponse& response, const auto& message) {
  response.ChangeDto = {message.groupId, message.slotId, message.gameItemInstanceId};
}

void Fill(SetGroupParamResponse& response, const SCustomizationSetGroupParamResponse& message) {
  response.ChangeDto = {message.groupId, message.paramId, OrEmpty(message.paramValue)};
}

// The inner braces fill the base CustomizationParamChangeDto, which comes first in aggregate
// initialization; the slot key follows as the derived struct's own field.
void Fill(SetSlotParamResponse& response, const SCustomizationSetSlotParamResponse& message) {
  response.ChangeDto = {{message.groupId, message.paramId, OrEmpty(message.paramValue)}, message.slotId};
}

// Common path for replies to changes. A new kind of reply needs a sync with a Response member, a
// wire struct with a statusCode and a matching Fill overload.
template <class TSync, class TReply, std::int16_t Id>
class ResponseHandler final : public PlatformSyncHandler<TSync, TReply, Id> {
  void Handle(const TReply& message) override {
    TSync sync;
    sync.Response.StatusCode = message.statusCode;
    // Runs for failed replies too, so a Fill overload has to cope with a message whose data is
    // missing. What it fills in is not applied in that case, since the manager checks the status
    // first.
    Fill(sync.Response, message);
    // The base class depends on the template's parameters, so Send is found only through this.
    this->Send(sync);
  }
};

using CustomizationAddNewPlayerDataSyncHandler =
    ResponseHandler<CustomizationAddNewPlayerDataSync, SCustomizationAddNewPlayerDataGroupResponse,
                    Protocol::S_CUSTOMIZATION_ADD_NEW_PLAYER_DATA_GROUP_RESPONSE>;
using CustomizationRemovePlayerDataSyncHandler =
    ResponseHandler<CustomizationRemovePlayerDataSync, SCustomizationRemovePlayerDataResponse,
                    Protocol::S_CUSTOMIZATION_REMOVE_PLAYER_DATA_RESPONSE>;
using CustomizationSetGameItemSyncHandler =
    ResponseHandler<CustomizationSetGameItemSync, SCustomizationSetGameItemResponse,
                    Protocol::S_CUSTOMIZATION_SET_GAME_ITEM_RESPONSE>;
using CustomizationRemoveGameItemSyncHandler =
    ResponseHandler<CustomizationRemoveGameItemSync, SCustomizationRemoveGameItemResponse,
                    Protocol::S_CUSTOMIZATION_REMOVE_GAME_ITEM_RESPONSE>;
using CustomizationSetGroupParamSyncHandler =
    ResponseHandler<CustomizationSetGroupParamSync, SCustomizationSetGroupParamResponse,
                    Protocol::S_CUSTOMIZATION_SET_GROUP_PARAM_RESPONSE>;
using CustomizationSetSlotParamSyncHandler =
    ResponseHandler<CustomizationSetSlotParamSync, SCustomizationSetSlotParamResponse,
                    Protocol::S_CUSTOMIZATION_SET_SLOT_PARAM_RESPONSE>;

using GameItemChange = CustomizationGameItemChangeNotify;
using GroupParam = CustomizationSetGroupParamNotify;
using SlotParam = CustomizationSetSlotParamNotify;

using CustomizationSetGameItemNotifyHandler = CopyNotifyHandler<
    CustomizationSetGameItemNotify, CCustomizationSetGameItem, Protocol::C_CUSTOMIZATION_SET_GAME_ITEM,
    Copy<Path<&GameItemChange::Data, &CustomizationGameItemChangeDto::GroupId>, &CCustomizationSetGameItem::groupId>,
    Copy<Path<&GameItemChange::Data, &CustomizationGameItemChangeDto::SlotId>, &CCustomizationSetGameItem::slotId>,
    Copy<Path<&GameItemChange::Data, &CustomizationGameItemChangeDto::GameItemInstanceId>,
         &CCustomizationSetGameItem::gameItemInstanceId>>;

using CustomizationRemoveGameItemNotifyHandler = CopyNotifyHandler<
    CustomizationRemoveGameItemNotify, CCustomizationRemoveGameItem, Protocol::C_CUSTOMIZATION_REMOVE_GAME_ITEM,
    Copy<Path<&GameItemChange::Data, &CustomizationGameItemChangeDto::GroupId>, &CCustomizationRemoveGameItem::groupId>,
    Copy<Path<&GameItemChange::Data, &CustomizationGameItemChangeDto::SlotId>, &CCustomizationRemoveGameItem::slotId>>;

using CustomizationAddNewPlayerDataNotifyHandler =
    CopyNotifyHandler<CustomizationAddNewPlayerDataNotify, Msg::LongM, Protocol::C_CUSTOMIZATION_ADD_NEW_PLAYER_DATA,
                      Copy<&CustomizationAddNewPlayerDataNotify::GroupId, &Msg::LongM::value>>;

using CustomizationRemovePlayerDataNotifyHandler =
    CopyNotifyHandler<CustomizationRemovePlayerDataNotify, Msg::LongM, Protocol::C_CUSTOMIZATION_REMOVE_PLAYER_DATA,
                      Copy<&CustomizationRemovePlayerDataNotify::Id, &Msg::LongM::value>>;

using CustomizationSetGroupParamNotifyHandler = CopyNotifyHandler<
    GroupParam, CCustomizationSetGroupParam, Protocol::C_CUSTOMIZATION_SET_GROUP_PARAM,
    Copy<Path<&GroupParam::ChangeDto, &CustomizationParamChangeDto::GroupId>, &CCustomizationSetGroupParam::groupId>,
    Copy<Path<&GroupParam::ChangeDto, &CustomizationParamChangeDto::ParamId>, &CCustomizationSetGroupParam::paramId>,
    Copy<Path<&GroupParam::ChangeDto, &CustomizationParamChangeDto::ParamValue>,
         &CCustomizationSetGroupParam::paramValue>>;

using CustomizationSetSlotParamNotifyHandler = CopyNotifyHandler<
    SlotParam, CCustomizationSetSlotParam, Protocol::C_CUSTOMIZATION_SET_SLOT_PARAM,
    Copy<Path<&SlotParam::ChangeDto, &CustomizationSlotParamChangeDto::GroupId>, &CCustomizationSetSlotParam::groupId>,
    Copy<Path<&SlotParam::ChangeDto, &CustomizationSlotParamChangeDto::SlotId>, &CCustomizationSetSlotParam::slotId>,
    Copy<Path<&SlotParam::ChangeDto, &CustomizationSlotParamChangeDto::ParamId>, &CCustomizationSetSlotParam::paramId>,
    Copy<Path<&SlotParam::ChangeDto, &CustomizationSlotParamChangeDto::ParamValue>,
         &CCustomizationSetSlotParam::paramValue>>;

using CustomizationPlayerDataNotifyHandler =
    EmptyNotifyHandler<CustomizationPlayerDataNotify, Protocol::C_CUSTOMIZATION_GROUP_PLAYER_DATA>;

}  // namespace

// The handler types live in the unnamed namespace above, so nothing outside can name them: one
// that is added there has no effect until it is listed here. The list holds eight handlers for
// incoming messages and seven for outgoing ones. The remove request carries just group and slot to
// the server, the item id having been compared in CustomizationManager::RemoveGameItem.
void BindCustomizationHandlers(Container& container) {
  HandlerInstaller::InstallBindings<CustomizationCfgSyncHandler, CustomizationPlayerDataSyncHandler,
                                    CustomizationSetGameItemSyncHandler, CustomizationSetGroupParamSyncHandler,
                                    CustomizationRemoveGameItemSyncHandler, CustomizationAddNewPlayerDataSyncHandler,
                                    CustomizationRemovePlayerDataSyncHandler, CustomizationSetSlotParamSyncHandler,
                                    CustomizationSetGameItemNotifyHandler, CustomizationRemoveGameItemNotifyHandler,
                                    CustomizationAddNewPlayerDataNotifyHandler, CustomizationSetGroupParamNotifyHandler,
                                    CustomizationRemovePlayerDataNotifyHandler, CustomizationSetSlotParamNotifyHandler,
                                    CustomizationPlayerDataNotifyHandler>(container);
}

}  // namespace CV::Framework::Customization

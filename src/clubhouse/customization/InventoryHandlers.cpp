/*
 * Translates inventory messages between the wire protocol and the client. Four handlers turn a
 * server message into a sync, which InventoryManager subscribes to, and one turns the client's
 * purchase notify into an outgoing command. Messages whose lists or nested data must be built have
 * a handler class; those that only move fields across are aliases made of Copy pairs.
 * BindInventoryHandlers registers them all with the container.
 */
#include "clubhouse/customization/CustomizationInstaller.h"
#include "clubhouse/customization/InventoryMessages.h"
#include "net/codec/ValueMsg.h"
#include "net/handlers/CopyHandler.h"
#include "net/handlers/HandlerInstaller.h"
#include "protocol/common/InventoryCommands.h"

using CV::Framework::Customization::InventoryPart::CollectableComponentDto;
using CV::Framework::Customization::InventoryPart::DataPart::GameItemDto;
using CV::Framework::PlatformNetClient::Handlers::Copy;
using CV::Framework::PlatformNetClient::Handlers::CopyNotifyHandler;
using CV::Framework::PlatformNetClient::Handlers::CopySyncHandler;
using CV::Framework::PlatformNetClient::Handlers::PlatformSyncHandler;
using CV::Framework::PlatformNetClient::Mappers::HandlerInstaller;

namespace CV::Framework::Customization {
namespace {

using namespace Nio;

// Designated initializers must follow the declaration order of GameItemDto, so a field moved there
// has to move here too. Status is cast by number without a check: its enumerators must match the
// protocol's values, and a number with no enumerator passes through as it is.
GameItemDto Convert(const GameItem& item) {
  return {.Id = item.id,
          .TypeString = OrEmpty(item.typeString),
          .Name = item.name,
          .Price = item.price,
          .ReqLvl = item.reqLvl,
          .AccountRequirement = item.accountRequirement,
          .Priority = item.priority,
          .Status = static_cast<GameItemDto::StatusType>(item.status),
          .MaxLevel = item.maxLevel,
          .XpCoeff = item.xpCoeff,
          .Rarity = item.rarity,
          .Description = item.description,
          .BundleId = item.bundleId,
          .TypeId = item.typeId,
          .GameId = item.gameId,
          .ProductId = item.productId,
          .AssetName = OrEmpty(item.assetName),
          .InitialLevel = item.initialLevel,
          .LpsId = item.lpsId,
          .IsUnique = item.unique};
}

CollectableComponentDto Convert(const CollectableComponent& component) {
  return {.Id = component.id,
          .Name = component.name,
          .Price = component.price,
          .AskFriends = component.askFriends,
          .FBObjectId = OrEmpty(component.fbObjectId),
          .ProductId = component.productId,
          .AssetName = OrEmpty(component.assetName),
          .BundleId = component.bundleId};
}

class CollectionInfoPackSyncHandler final
    : public PlatformSyncHandler<CollectionInfoPackSync, SCollectionInfoPack, Protocol::S_COLLECTION_INFO_PACK> {
  void Handle(const SCollectionInfoPack& message) override {
    CollectionInfoPackSync sync;
    // An absent list counts as an empty one. The sync still goes out, and InventoryManager then
    // replaces its catalogue with an empty list.
    for (const GameItem& item : OrEmpty(message.gameItemsAll)) sync.AllItems.push_back(Convert(item));
    for (const auto& component : OrEmpty(message.componentsAll)) sync.AllComponents.push_back(Convert(component));
    // Sent once, after both lists are filled, because the manager replaces both and raises its
    // event on each sync.
    Send(sync);
  }
};

class InventorySyncHandler final : public PlatformSyncHandler<InventorySync, SInventory, Protocol::S_INVENTORY> {
  void Handle(const SInventory& message) override {
    // Items is left out here because its elements have to be rebuilt one by one below; the other
    // containers are passed on whole.
    InventorySync sync{.Data = {.Collections = OrEmpty(message.collections),
                                .Components = OrEmpty(message.components),
                                .ActiveItems = OrEmpty(message.activeItems),
                                .ActiveItemsByType = OrEmpty(message.activeItemsByType),
                                .CollectionsCount = OrEmpty(message.collectionsCount)}};
    for (const GameItemUserData& item : OrEmpty(message.items)) {
      // Matched by position, so this order must follow the members of GameItemUserDataDto.
      // Exchanging the first two would break HasItem and GetItemIdFromInstanceId, which search by
      // one id each.
      sync.Data.Items.push_back({item.gameItemId, item.gameItemInstanceId, item.unlockTime, item.level, item.exp});
    }
    Send(sync);
  }
};

using AddCollectableComponentSyncHandler =
    CopySyncHandler<AddCollectableComponentSync, SAddCollectableComponent, Protocol::S_ADD_COLLECTABLE_COMPONENT,
                    Copy<&SAddCollectableComponent::componentId, &AddCollectableComponentSync::ComponentId>,
                    Copy<&SAddCollectableComponent::count, &AddCollectableComponentSync::Count>>;

class AddGameItemSyncHandler final
    : public PlatformSyncHandler<AddGameItemSync, SAddGameItem, Protocol::S_ADD_GAME_ITEM> {
  void Handle(const SAddGameItem& message) override {
    // The same positional order as in InventorySyncHandler, so an added item looks like one from
    // the full inventory; xp here fills the member that exp fills there.
    Send({.ItemData = {message.itemId, message.itemInstanceId, message.unlockTime, message.level, message.xp}});
  }
};

using BuyGameItemNotifyHandler = CopyNotifyHandler<BuyGameItemNotify, Msg::Int, Protocol::C_BUY_GAME_ITEM,
                                                   Copy<&BuyGameItemNotify::ItemId, &Msg::Int::value>>;

}  // namespace

void BindInventoryHandlers(Container& container) {
  // A new handler has to be named in this list as well, since defining it above does not register
  // it.
  HandlerInstaller::InstallBindings<CollectionInfoPackSyncHandler, InventorySyncHandler,
                                    AddCollectableComponentSyncHandler, AddGameItemSyncHandler,
                                    BuyGameItemNotifyHandler>(container);
}

}  // namespace CV::Framework::Customization

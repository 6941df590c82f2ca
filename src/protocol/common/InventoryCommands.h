/*
 * Defines the messages for the item catalog and for the player's share of it. SCollectionInfoPack
 * carries the catalog tables and SInventory what the player holds; the SAdd and SUpdate messages
 * report smaller changes, and the C messages name an item, component or collection by id. The
 * structs have no version of their own: their Since numbers follow the version of the message
 * around them, so a gate and the number passed to Msg belong together.
 */
#pragma once

// The catalog of game items and collectable components, and what the player owns of them.

#include "net/codec/Msg.h"
#include "net/codec/Protocol.h"
#include "net/codec/ResultMsg.h"
#include "net/codec/WireTypes.h"

namespace Nio {

/// `priceInt` and `typeId_DontUse` have been replaced by `price` and `typeId`.
struct GameItem {
  enum class Status { active, hidden, testMode, secret, event };
  // There is no `unknown` entry here, so `Status{}` is `active`, and an item whose status was not
  // set reads as active. The Status of GameItemCategory starts with `unknown` instead.
  DESCRIBE_NESTED_ENUM(Status, active, hidden, testMode, secret, event)

  std::int32_t id = 0;
  String typeString;
  std::int32_t name = 0;
  std::int32_t priceInt = 0;
  std::int32_t reqLvl = 0;
  std::int32_t accountRequirement = 0;
  std::int32_t priority = 0;
  Status status{};
  std::int32_t maxLevel = 0;
  double xpCoeff = 0;
  std::int8_t rarity = 0;
  std::int32_t description = 0;
  std::int16_t bundleId = 0;
  std::int16_t typeId_DontUse = 0;
  std::int32_t typeId = 0;
  std::int16_t gameId = 0;
  std::int64_t productId = 0;
  String assetName;
  std::int32_t initialLevel = 0;
  std::int32_t lpsId = 0;
  bool unique = false;
  std::int64_t price = 0;

  // The gates do not rise steadily along the list. At version 8, for example, `typeId_DontUse` and
  // `gameId` are present, but `typeId` between them needs 9. At 12, the version of
  // SCollectionInfoPack, all of them are open, the highest being 11. A new field needs a higher
  // version than the current one, or peers on the current version would misread what follows it.
  WIRE_FIELDS(id, Ascii(typeString), name, priceInt, reqLvl, Since<1>(accountRequirement), Since<2>(priority),
              Since<3>(status), Since<4>(maxLevel), Since<4>(xpCoeff), Since<4>(rarity), Since<5>(description),
              Since<6>(bundleId), Since<8>(typeId_DontUse), Since<9>(typeId), Since<8>(gameId), Since<8>(productId),
              Since<9>(assetName), Since<9>(initialLevel), Since<9>(lpsId), Since<10>(unique), Since<11>(price))
};

/// An item that the player owns.
struct GameItemUserData {
  std::int64_t gameItemInstanceId = 0;
  std::int64_t gameItemId = 0;
  std::int32_t unlockTime = 0;
  std::int32_t level = 0;
  std::int64_t exp = 0;

  // Below version 6 an entry holds no id: at 5 it is just `unlockTime`, `level` and `exp`, and the
  // key of the surrounding map has to tell which item it is. From 6 on the two ids come first,
  // which lets `SInventory::items` be a plain list.
  WIRE_FIELDS(Since<6>(gameItemInstanceId), Since<6>(gameItemId), unlockTime, Since<4>(level), Since<4>(exp))
};

struct GameItemTheme {
  std::int32_t id = 0;
  std::int32_t name = 0;
  std::int32_t description = 0;
  std::int8_t sortId = 0;

  WIRE_FIELDS(id, name, description, sortId)
};

struct GameItemBundle {
  std::int32_t id = 0;
  Map<std::int32_t, std::int8_t> gameItems;

  WIRE_FIELDS(id, gameItems)
};

struct GameItemCategory {
  enum class Status { unknown, active, hidden, testing };
  DESCRIBE_NESTED_ENUM(Status, unknown, active, hidden, testing)

  std::int64_t id = 0;
  std::int64_t name = 0;
  std::int64_t type = 0;
  String assetName;
  Status status{};
  List<std::int64_t> gameItems;

  WIRE_FIELDS(id, name, type, assetName, status, gameItems)
};

struct CollectableComponent {
  std::int32_t id = 0;
  std::int32_t name = 0;
  std::int32_t price = 0;
  bool askFriends = false;
  String fbObjectId;
  std::int64_t productId = 0;
  String assetName;
  std::int16_t bundleId = 0;

  WIRE_FIELDS(id, name, price, askFriends, fbObjectId, Since<8>(productId), Since<9>(assetName), Since<9>(bundleId))
};

struct ComponentCollection {
  enum class Type { unknown, item, energy, gem, token, randomItem, product };
  DESCRIBE_NESTED_ENUM(Type, unknown, item, energy, gem, token, randomItem, product)

  struct Condition {
    std::int32_t componentId = 0;
    std::int32_t count = 0;

    WIRE_FIELDS(componentId, count)
  };

  std::int32_t id = 0;
  Type type{};
  // The condition carries its `componentId` itself, so take the component from there, not from the
  // key.
  SortedMap<std::int32_t, Condition> components;
  std::int32_t value = 0;

  WIRE_FIELDS(id, type, components, value)
};

struct ThemeBundle {
  std::int32_t themeId = 0;
  SortedMap<std::int32_t, std::int32_t> collections;

  WIRE_FIELDS(themeId, collections)
};

struct SCollectionInfoPack : Msg {
  SCollectionInfoPack() : Msg(Protocol::S_COLLECTION_INFO_PACK, 12) {}

  List<CollectableComponent> componentsAll;
  List<GameItem> gameItemsAll;
  List<ComponentCollection> collectionsAll;
  List<ThemeBundle> collectionBundlesAll;
  List<GameItemTheme> gameItemThemesAll;
  List<GameItemBundle> gameItemBundlesAll;
  Map<std::int32_t, std::int32_t> collectionsAllCount;
  List<GameItemCategory> gameItemCategories;

  WIRE_BODY(Msg, componentsAll, gameItemsAll, collectionsAll, collectionBundlesAll, Since<7>(gameItemThemesAll),
            Since<7>(gameItemBundlesAll), Since<8>(collectionsAllCount), Since<12>(gameItemCategories))
};

struct SInventory : Msg {
  SInventory() : Msg(Protocol::S_INVENTORY, 6) {}

  // Has no gate, so it still travels next to `items` at version 6. Dropping it from the body would
  // shift the fields behind it.
  Map<std::int32_t, GameItemUserData> itemsDeprecated;
  List<GameItemUserData> items;
  List<std::int32_t> collections;
  Map<std::int32_t, std::int32_t> components;
  Map<std::string, std::int32_t> activeItems;
  Map<std::int32_t, std::int32_t> activeItemsByType;
  Map<std::int32_t, std::int32_t> collectionsCount;

  WIRE_BODY(Msg, itemsDeprecated, Since<6>(items), Limited(collections), components, Ascii(activeItems),
            Since<5>(activeItemsByType), Since<5>(collectionsCount))
};

struct SAddGameItem : Msg {
  SAddGameItem() : Msg(Protocol::S_ADD_GAME_ITEM, 2) {}

  // Tells one owned item from another, while `itemId` tells which item it is. It stands first on
  // the wire from version 2 on; version 1 data starts with `itemId`.
  std::int64_t itemInstanceId = 0;
  std::int32_t itemId = 0;
  std::int32_t unlockTime = 0;
  std::int32_t level = 0;
  std::int64_t xp = 0;

  WIRE_BODY(Msg, Since<2>(itemInstanceId), itemId, unlockTime, level, xp)
};

// The count is a total, so a receiver assigns it: with 3 held and a count of 5, the player has 5,
// not 8.
struct SAddCollectableComponent : Msg {
  SAddCollectableComponent() : Msg(Protocol::S_ADD_COLLECTABLE_COMPONENT) {}

  std::int32_t componentId = 0;
  /// How many the player has now.
  std::int32_t count = 0;

  WIRE_BODY(Msg, componentId, count)
};

struct SUpdateGameItem : Msg {
  SUpdateGameItem() : Msg(Protocol::S_UPDATE_GAME_ITEM) {}

  std::int32_t gameItemId = 0;
  std::int64_t exp = 0;

  WIRE_BODY(Msg, gameItemId, exp)
};

struct SUpdatePlayerActiveGameItems : Msg {
  SUpdatePlayerActiveGameItems() : Msg(Protocol::S_UPDATE_PLAYER_ACTIVE_GAME_ITEMS) {}

  std::int64_t uid = 0;
  List<std::int64_t> activeGameItems;

  WIRE_BODY(Msg, uid, activeGameItems)
};

// Built on ResultMsg, and WIRE_BODY has to name that same base.
struct SGameItemClaimLevelUpGift : ResultMsg {
  SGameItemClaimLevelUpGift() : ResultMsg(Protocol::S_GAME_ITEM_CLAIM_LEVEL_UP_GIFT) {}

  std::int64_t gameItemInstanceId = 0;
  std::int32_t level = 0;

  WIRE_BODY(ResultMsg, gameItemInstanceId, level)
};

struct CActivateGameItem : Msg {
  CActivateGameItem() : Msg(Protocol::C_ACTIVATE_GAME_ITEM) {}

  std::int64_t gameItemId = 0;

  WIRE_BODY(Msg, gameItemId)
};

struct CBuyCollectableComponent : Msg {
  CBuyCollectableComponent() : Msg(Protocol::C_BUY_COLLECTABLE_COMPONENT) {}

  std::int32_t componentId = 0;
  std::int32_t count = 0;

  WIRE_BODY(Msg, componentId, count)
};

struct CClaimCollection : Msg {
  CClaimCollection() : Msg(Protocol::C_CLAIM_COLLECTION) {}

  std::int32_t collectionId = 0;

  WIRE_BODY(Msg, collectionId)
};

}  // namespace Nio

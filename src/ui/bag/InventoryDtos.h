#pragma once

// The server's catalogue of items and components, and what the player owns of them.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/Namespaces.h"
#include "platform/core/OrderedMap.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::Customization::InventoryPart::DataPart {

/// A piece of furniture, a townsperson, or anything else of which a player owns single instances.
struct GameItemDto {
  enum class StatusType { Active, Hidden, TestMode, Secret, Event };
  DESCRIBE_NESTED_ENUM(StatusType, Active, Hidden, TestMode, Secret, Event)

  int Id = 0;
  std::string TypeString;
  int Name = 0;
  std::int64_t Price = 0;
  int ReqLvl = 0;
  /// 0 for club items.
  int AccountRequirement = 0;
  int Priority = 0;
  StatusType Status = StatusType::Active;
  int MaxLevel = 0;
  double XpCoeff = 0;
  std::int8_t Rarity = 0;
  int Description = 0;
  std::int16_t BundleId = 0;
  int TypeId = 0;
  std::int16_t GameId = 0;
  std::int64_t ProductId = 0;
  std::string AssetName;
  int InitialLevel = 0;
  int LpsId = 0;
  bool IsUnique = false;
  DESCRIBE(GameItemDto, (),
           (Id, TypeString, Name, Price, ReqLvl, AccountRequirement, Priority, Status, MaxLevel, XpCoeff, Rarity,
            Description, BundleId, TypeId, GameId, ProductId, AssetName, InitialLevel, LpsId, IsUnique))
};

}  // namespace CV::Framework::Customization::InventoryPart::DataPart

namespace CV::Framework::Customization::InventoryPart {

/// Something that is counted, such as a building material.
struct CollectableComponentDto {
  int Id = 0;
  int Name = 0;
  int Price = 0;
  bool AskFriends = false;
  std::string FBObjectId;
  std::int64_t ProductId = 0;
  std::string AssetName;
  std::int16_t BundleId = 0;
  DESCRIBE(CollectableComponentDto, (), (Id, Name, Price, AskFriends, FBObjectId, ProductId, AssetName, BundleId))
};

}  // namespace CV::Framework::Customization::InventoryPart

namespace CV::Framework::Customization {

/// One owned instance of a game item.
struct GameItemUserDataDto {
  std::int64_t ItemId = 0;
  std::int64_t InstanceId = 0;
  int UnlockTime = 0;
  int Level = 0;
  std::int64_t Exp = 0;
  DESCRIBE(GameItemUserDataDto, (), (ItemId, InstanceId, UnlockTime, Level, Exp))
};

struct PlayerInventoryDto {
  std::vector<GameItemUserDataDto> Items;
  std::vector<int> Collections;
  /// Counts by component id.
  OrderedMap<int, int> Components;
  OrderedMap<std::string, int> ActiveItems;
  OrderedMap<int, int> ActiveItemsByType;
  OrderedMap<int, int> CollectionsCount;
  DESCRIBE(PlayerInventoryDto, (), (Items, Collections, Components, ActiveItems, ActiveItemsByType, CollectionsCount))
};

}  // namespace CV::Framework::Customization

#pragma once

// What a purchase, a gift, a mail or a reward contains.

#include <cstdint>
#include <vector>

#include "framework/core/Namespaces.h"
#include "platform/reflection/Describe.h"

namespace CV::Framework::Inventory {

enum class MerchandiseType {
  Unknown,
  Container,
  PlayMoney,
  RealMoney,
  GameItem,
  CollectableComponent,
  Voucher,
  Membership,
  PurchaseProgression,
  DailyProgression,
  LevelProgression,
  Chest,
  Mission,
  Experience,
  RandomCollectableComponent,
  RandomGameItem,
  MissionPoints,
  NpcFriendshipExp,
  WheelOfFortuneSpin,
  CustomizationGroup,
  Achievement,
  Statistic,
};
DESCRIBE_ENUM(MerchandiseType, Unknown, Container, PlayMoney, RealMoney, GameItem, CollectableComponent, Voucher,
              Membership, PurchaseProgression, DailyProgression, LevelProgression, Chest, Mission, Experience,
              RandomCollectableComponent, RandomGameItem, MissionPoints, NpcFriendshipExp, WheelOfFortuneSpin,
              CustomizationGroup, Achievement, Statistic)

struct BundleContentItem {
  bool operator==(const BundleContentItem&) const = default;

  MerchandiseType Type = MerchandiseType::Unknown;
  /// By `Type`: the id of a currency, of a game item, of a collectable component or of a price tier.
  std::int64_t ExternalItemId = 0;
  std::int64_t Amount = 0;
  DESCRIBE(BundleContentItem, (), (Type, ExternalItemId, Amount))
};

struct BundleContent {
  /// In the order in which they are shown.
  std::vector<BundleContentItem> Items;
  DESCRIBE(BundleContent, (), (Items))
};

/// Whatever carries content, such as an item of the shop, derives from these records.
using IBundleContentItem = BundleContentItem;
using IBundleContent = BundleContent;

}  // namespace CV::Framework::Inventory

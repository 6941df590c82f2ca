/*
 * Defines the messages that carry inventory data between the network handlers and
 * InventoryManager: four syncs come in and one notify goes out. Each DESCRIBE names the members of
 * its struct, so a renamed member must be renamed there too.
 */
#pragma once

#include "framework/core/messages/Message.h"
#include "ui/bag/InventoryDtos.h"

namespace CV::Framework::Customization {

struct CollectionInfoPackSync : MessageSync {
  DESCRIBE(CollectionInfoPackSync, (MessageSync), (AllItems, AllComponents))
  std::vector<InventoryPart::DataPart::GameItemDto> AllItems;
  std::vector<InventoryPart::CollectableComponentDto> AllComponents;
};

// Replaces the stored inventory as a whole; the two Add messages below change it piece by piece.
struct InventorySync : MessageSync {
  DESCRIBE(InventorySync, (MessageSync), (Data))
  PlayerInventoryDto Data;
};

struct AddGameItemSync : MessageSync {
  DESCRIBE(AddGameItemSync, (MessageSync), (ItemData))
  GameItemUserDataDto ItemData;
};

struct AddCollectableComponentSync : MessageSync {
  DESCRIBE(AddCollectableComponentSync, (MessageSync), (ComponentId, Count))
  int ComponentId = 0;
  /// The new total.
  int Count = 0;
};

struct BuyGameItemNotify : MessageNotify {
  DESCRIBE(BuyGameItemNotify, (MessageNotify), (ItemId))
  std::int64_t ItemId = 0;
};

}  // namespace CV::Framework::Customization

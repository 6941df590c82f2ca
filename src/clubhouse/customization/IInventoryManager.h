#pragma once

#include <optional>
#include <vector>

#include "platform/core/Event.h"
#include "ui/bag/InventoryDtos.h"

namespace CV::Framework::Customization {

/// The item catalogue and the player's inventory as the server last sent them.
class IInventoryManager {
 public:
  virtual ~IInventoryManager() = default;

  virtual const std::vector<InventoryPart::DataPart::GameItemDto>& AllItems() const = 0;
  virtual const std::vector<InventoryPart::CollectableComponentDto>& AllCollectableComponents() const = 0;
  /// None until the server has sent one.
  virtual const std::optional<PlayerInventoryDto>& PlayerInventory() const = 0;

  /// The server has sent the whole inventory.
  Event<> PlayerInventoryEvent;
};

}  // namespace CV::Framework::Customization

#pragma once

#include <optional>
#include <vector>

#include "clubhouse/customization/IInventoryManager.h"
#include "platform/container/Inject.h"

namespace CV::Framework::Network::Messages {
class IMessageNotifySender;
class IMessageSubscriber;
}  // namespace CV::Framework::Network::Messages

namespace CV::Framework::Customization {

using InventoryPart::CollectableComponentDto;

using InventoryPart::DataPart::GameItemDto;

struct AddCollectableComponentSync;
struct AddGameItemSync;
struct CollectionInfoPackSync;
struct InventorySync;

/// A count of a collectable component that the server has changed.
struct CollectableComponentCount {
  int ComponentId = 0;
  int PreviousCount = 0;
  int NewCount = 0;
};

class IInventoryPlayerData {
 public:
  virtual ~IInventoryPlayerData() = default;
  /// 0 for an instance that the player does not own.
  virtual std::int64_t GetItemIdFromInstanceId(std::int64_t instanceId) const = 0;
};

/// Keeps the item catalogue and the player's inventory as the server sends them. A log-out clears nothing: the next
/// login replaces both.
class InventoryManager final : public Object,
                               public IInventoryPlayerData,
                               public IInventoryManager,
                               public IInitializable,
                               public IDisposable {
 public:
  DESCRIBE_BASES(InventoryManager, IInventoryPlayerData, IInventoryManager)

  void Initialize() override;
  void Dispose() override { _listening.Renew(); }

  const std::vector<GameItemDto>& AllItems() const override { return _allItems; }
  const std::vector<CollectableComponentDto>& AllCollectableComponents() const override { return _allComponents; }
  const std::optional<PlayerInventoryDto>& PlayerInventory() const override { return _playerInventory; }

  bool HasItem(std::int64_t id) const;
  /// Throws if the player has the item already.
  void BuyItem(std::int64_t id);
  std::int64_t GetItemIdFromInstanceId(std::int64_t instanceId) const override;

  Event<> AllItemsEvent;
  Event<GameItemUserDataDto> AddGameItemEvent;
  Event<CollectableComponentCount> AddCollectableComponentEvent;

 private:
  void OnCollectionInfoPack(const CollectionInfoPackSync& sync);
  void OnInventory(const InventorySync& sync);
  void OnAddGameItem(const AddGameItemSync& sync);
  void OnAddCollectableComponent(const AddCollectableComponentSync& sync);

  Inject<IMessageSubscriber> _messageSubscriber;
  Inject<IMessageNotifySender> _notifySender;
  Scope _listening{this};
  std::vector<GameItemDto> _allItems;
  std::vector<CollectableComponentDto> _allComponents;
  std::optional<PlayerInventoryDto> _playerInventory;
};

}  // namespace CV::Framework::Customization

/*
 * Holds the item catalogue and the player's inventory, and keeps them current from four server
 * messages. Full packs replace what is stored, while single additions change the inventory in
 * place and need it to have arrived first. State is stored before the matching event is raised, so
 * listeners already read the new values. Buying only sends a request: the inventory changes when a
 * sync comes back.
 */
#include "clubhouse/customization/InventoryManager.h"

#include "clubhouse/customization/InventoryMessages.h"
#include "framework/core/messages/MessageBus.h"

namespace CV::Framework::Customization {

void InventoryManager::Initialize() {
  _messageSubscriber->Subscribe(_listening, this, &InventoryManager::OnCollectionInfoPack);
  _messageSubscriber->Subscribe(_listening, this, &InventoryManager::OnInventory);
  _messageSubscriber->Subscribe(_listening, this, &InventoryManager::OnAddGameItem);
  _messageSubscriber->Subscribe(_listening, this, &InventoryManager::OnAddCollectableComponent);
}

// Also false while no inventory has arrived, so false alone does not prove that the player lacks
// the item.
bool InventoryManager::HasItem(std::int64_t id) const {
  return _playerInventory && std::ranges::count(_playerInventory->Items, id, &GameItemUserDataDto::ItemId) > 0;
}

void InventoryManager::BuyItem(std::int64_t id) {
  if (HasItem(id)) throw std::runtime_error(fmt::format("[InventoryManager] player already has item: {}", id));
  _notifySender->Send(BuyGameItemNotify{.ItemId = id});
}

std::int64_t InventoryManager::GetItemIdFromInstanceId(std::int64_t instanceId) const {
  if (!_playerInventory) return 0;
  const auto item = std::ranges::find(_playerInventory->Items, instanceId, &GameItemUserDataDto::InstanceId);
  return item != _playerInventory->Items.end() ? item->ItemId : 0;
}

void InventoryManager::OnCollectionInfoPack(const CollectionInfoPackSync& sync) {
  _allItems = sync.AllItems;
  _allComponents = sync.AllComponents;
  AllItemsEvent.Raise();
}

void InventoryManager::OnInventory(const InventorySync& sync) {
  _playerInventory = sync.Data;
  PlayerInventoryEvent.Raise();
}

void InventoryManager::OnAddGameItem(const AddGameItemSync& sync) {
  // Items cannot be appended to an empty optional, so an addition that comes before the inventory
  // is reported as an error.
  if (!_playerInventory) throw std::runtime_error("[InventoryManager] should get inventory before add item");
  _playerInventory->Items.push_back(sync.ItemData);
  AddGameItemEvent.Raise(sync.ItemData);
}

void InventoryManager::OnAddCollectableComponent(const AddCollectableComponentSync& sync) {
  if (!_playerInventory) {
    throw std::runtime_error("[InventoryManager] should get inventory before add collectable component");
  }
  // Count is a total, so it is assigned and not added. With 3 held and a Count of 5, 5 is stored
  // and the event carries 3 as the previous count and 5 as the new one.
  const int previous = std::exchange(_playerInventory->Components[sync.ComponentId], sync.Count);
  AddCollectableComponentEvent.Raise(
      {.ComponentId = sync.ComponentId, .PreviousCount = previous, .NewCount = sync.Count});
}

}  // namespace CV::Framework::Customization

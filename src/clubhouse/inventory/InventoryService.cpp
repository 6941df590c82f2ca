/*
 * Keeps the catalogue of club items, the instances the player owns and the currency counts in step
 * with the inventory manager. Initialize only subscribes; the UtilityItemsInitialized signal then
 * makes GetAllItems build the catalogue, merge the player's inventory into it through
 * RequestInventory and start the asset checks. A later inventory event runs the merge again, while
 * single additions and count changes are applied directly. Until there is a catalogue the merge
 * does nothing and catalogue lookups find nothing.
 */
#include "clubhouse/inventory/InventoryService.h"

#include <set>

#include "clubhouse/customization/InventoryManager.h"
#include "clubhouse/items/ClubItemDataExtension.h"
#include "clubhouse/sections/IClubHouseService.h"
#include "clubhouse/utility/IUtilityItemService.h"
#include "framework/assets/IResourceManager.h"
#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/extensions/ReactiveCustomExtensions.h"
#include "framework/core/logging/PTDLogType.h"
#include "framework/core/shared/IUserModel.h"
#include "framework/core/signals/SignalBus.h"

namespace ClubItemDataExtension = Plumtide::Scenes::Clubhouse::Extensions::ClubItemDataExtension;
using CV::Framework::Customization::InventoryPart::CollectableComponentDto;
using CV::Framework::Customization::InventoryPart::DataPart::GameItemDto;
using Plumtide::PlatformClient::Extensions::Convert;
using Plumtide::Services::Clubhouse::Catalog::Domain::ClubItemState;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyOfAssetName;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;
using Plumtide::Services::Clubhouse::Catalog::Domain::LiveAmount;

namespace Plumtide::Services::Inventory {
namespace {

using namespace Clubhouse;
using namespace CV::Framework::Customization;

// Takes the list by value, so that erasing thins out this copy and not the caller's list. Each
// entity must have its Data, as the predicate is handed a reference to it.
template <class Predicate>
ClubItemEntities Where(ClubItemEntities entities, Predicate wanted) {
  std::erase_if(entities, [&](const auto& entity) { return !wanted(*entity->Data); });
  return entities;
}

}  // namespace

void InventoryService::Initialize() {
  _inventoryManager->PlayerInventoryEvent.Subscribe(_listening, [this] { RequestInventory(); });
  _inventoryManager->AddGameItemEvent.Subscribe(_listening, [this](const auto& item) { OnGameItemAdded(item); });
  _inventoryManager->AddCollectableComponentEvent.Subscribe(
      _listening, [this](const CollectableComponentCount& changed) {
        SetCount(GetCurrencyType(std::int64_t{changed.ComponentId}), changed.NewCount);
      });
  // The catalogue waits for this signal because ConfigurationOf reuses the data objects held by
  // the utility item model.
  _signalSubscriber->Subscribe<UtilityItemsInitialized>(_listening, this, &InventoryService::GetAllItems);
}

void InventoryService::Clear() {
  // The checks stop before the flag falls, since a run that went on would end by setting the flag
  // for a catalogue that is being replaced.
  _assetChecks.StopAll();
  _clubItemsInitialized = false;
}

void InventoryService::GetAllItems() {
  Clear();
  // Starts from an empty map, so that items no longer in the manager's list drop out of the
  // catalogue.
  _allItemsConfig.emplace();
  for (const GameItemDto& item : _inventoryManager->AllItems()) {
    // Items with an account requirement stay out of the catalogue, and with that out of the owned
    // instances too: both UpdateOwnedItems and OnGameItemAdded pass over ids they can't find here.
    if (item.AccountRequirement == 0) (*_allItemsConfig)[item.Id] = ConfigurationOf(item);
  }
  // Merging comes before the checks, so owned items don't wait for asset lookups. HasClientAssets
  // is filled in later on the catalogue's data objects.
  RequestInventory();
  _assetChecks.Start(CheckAllClientAssets());
}

std::shared_ptr<ClubItemData> InventoryService::ConfigurationOf(const GameItemDto& item) const {
  std::shared_ptr<ClubItemData> data;
  if (const auto* utility = Find(_utilityItemModel->UtilityItems(), std::int64_t{item.Id})) {
    // Shares the utility model's object instead of copying it, so the localization key set below
    // is written to that object as well.
    data = *utility;
  } else {
    data = std::make_shared<ClubItemData>();
    ClubItemDataExtension::Fill(*data, item);
  }
  if (!item.AssetName.empty()) {
    // Uses the part after the last slash: "chairs/red" gives "itemname_red". Without a slash rfind
    // returns npos, which wraps to 0 when 1 is added, so "red" is taken whole.
    data->DisplayNameLocalizationKey = "itemname_" + item.AssetName.substr(item.AssetName.rfind('/') + 1);
  }
  return data;
}

Routine InventoryService::CheckAllClientAssets() {
  std::vector<Task<>> checks;
  for (const auto& [id, item] : *_allItemsConfig) checks.push_back(CheckClientAssets(item));
  co_await Completion{WhenAll(std::move(checks))};
  // Set once every check has ended, whatever its result; whether one item can be shown is told by
  // its own HasClientAssets.
  _clubItemsInitialized = true;
}

// Takes the pointer by value, so that the item outlives the waits below even if the catalogue is
// rebuilt meanwhile.
Task<> InventoryService::CheckClientAssets(std::shared_ptr<ClubItemData> item) {
  // The thumbnail or the full sprite will do; the second lookup runs only if the first finds
  // nothing.
  const bool hasPicture = co_await _resourceManager->AssetExists(ClubItemDataExtension::GetThumbnail(*item)) ||
                          co_await _resourceManager->AssetExists(ClubItemDataExtension::GetSprite(*item));
  if (!hasPicture) {
    CVLog::LogWarning(PTDLogType::Clubhouse, "club item missing sprite asset: {0}", item->AssetName);
  } else if (CV::Framework::Localization::Core::LocalizationManager::Instance()->HasKey(
                 item->DisplayNameLocalizationKey)) {
    item->HasClientAssets = true;
  } else {
    CVLog::LogWarning(PTDLogType::Clubhouse, "club item missing localization: {0}", item->AssetName);
  }
}

void InventoryService::RequestInventory() {
  const std::optional<PlayerInventoryDto>& inventory = _inventoryManager->PlayerInventory();
  // The inventory and the catalogue may arrive in either order. Both arrivals lead here, and the
  // later one gets past this check.
  if (!inventory || !_allItemsConfig) return;
  UpdateOwnedItems(inventory->Items);
  // Goes through all known components rather than those in the inventory, so that a currency the
  // player no longer has is set to 0 instead of keeping its old count.
  for (const CollectableComponentDto& component : _inventoryManager->AllCollectableComponents()) {
    const int* count = Find(inventory->Components, component.Id);
    SetCount(CurrencyOfAssetName(component.AssetName), count != nullptr ? *count : 0);
  }
}

// Brings the owned instances in line with the list while keeping the entity objects already handed
// out. With 5 and 6 held and catalogued items listed as 6 and 7, 6 is set to Unlocked on its
// existing entity, 7 is added and 5 is removed.
void InventoryService::UpdateOwnedItems(const std::vector<GameItemUserDataDto>& owned) {
  std::set<std::int64_t> listed;
  for (const auto& [id, data] : *_allItemsConfig) {
    for (const GameItemUserDataDto& item : owned) {
      if (item.ItemId != id) continue;
      listed.insert(item.InstanceId);
      if (const auto known = _allItemInstances.GetOrDefault(item.InstanceId)) {
        known->ChangeState(ClubItemState::Unlocked);
      } else {
        _allItemInstances.Add(item.InstanceId,
                              std::make_shared<ClubItemEntity>(data, item.InstanceId, ClubItemState::Unlocked));
      }
    }
  }
  // An instance whose item is not in the catalogue was never put in listed, so it goes as well.
  for (const std::int64_t instanceId : _allItemInstances.Keys()) {
    if (!listed.contains(instanceId)) _allItemInstances.Remove(instanceId);
  }
}

void InventoryService::OnGameItemAdded(const GameItemUserDataDto& item) {
  const auto data = GetItemById(item.ItemId);
  if (!data) return;
  if (_allItemInstances.ContainsKey(item.InstanceId)) {
    return CVLog::LogError(PTDLogType::Customization, "Tried to add already owned game item:\n{0}",
                           ToJson(item).Dump());
  }
  _allItemInstances.Add(item.InstanceId,
                        std::make_shared<ClubItemEntity>(data, item.InstanceId, ClubItemState::Unlocked));
  // Raised after the entity is stored, so that a listener can already find it. It carries the item
  // id, not the instance id, and is not raised by the full merge in UpdateOwnedItems.
  GameItemAdded.Raise(item.ItemId);
}

std::vector<std::shared_ptr<ClubItemData>> InventoryService::GetItemsByType(std::int64_t itemType) const {
  std::vector<std::shared_ptr<ClubItemData>> items;
  if (!_allItemsConfig) return items;
  for (const auto& [id, item] : *_allItemsConfig) {
    if (item->Type == itemType) items.push_back(item);
  }
  return items;
}

std::shared_ptr<ClubItemData> InventoryService::GetItemById(std::int64_t gameItemId) const {
  const auto* item = _allItemsConfig ? Find(*_allItemsConfig, gameItemId) : nullptr;
  return item != nullptr ? *item : nullptr;
}

// A missing catalogue, an empty name and an unknown name all end in the throw, unlike GetItemById,
// which returns null. If two items share a name, the first in the catalogue's order wins.
std::int64_t InventoryService::GetItemIdByAssetName(std::string_view assetName) const {
  if (_allItemsConfig && !assetName.empty()) {
    for (const auto& [id, item] : *_allItemsConfig) {
      if (item->AssetName == assetName) return id;
    }
  }
  throw std::runtime_error(fmt::format("Item with asset name {} was not found", assetName));
}

std::shared_ptr<ClubItemEntity> InventoryService::GetItemInstanceById(std::int64_t instanceId) const {
  auto entity = _allItemInstances.GetOrDefault(instanceId);
  if (!entity) CVLog::LogError(PTDLogType::Inventory, "Can not found item instance: {0} in inventory", instanceId);
  return entity;
}

ClubItemEntities InventoryService::GetItemEntitiesByClubItemId(std::int64_t clubItemId) const {
  return Where(GetAllClubItemEntities(), [&](const ClubItemData& item) { return item.Id == clubItemId; });
}

// Joins the owned instances of each item the spot accepts, grouped in the order of its placeable
// items. An unknown spot gives an empty list.
ClubItemEntities InventoryService::GetItemEntitiesForItemSpot(int itemSpotId, int itemSpotSectionType) const {
  ClubItemEntities entities;
  if (const auto spot = _clubHouseService->Model().GetItemSpotForItem(itemSpotId, itemSpotSectionType)) {
    for (const auto& item : spot->ItemSpotData->PlacableItems()) {
      std::ranges::copy(GetItemEntitiesByClubItemId(item->Id), std::back_inserter(entities));
    }
  }
  return entities;
}

ClubItemEntities InventoryService::GetItemEntitiesForSection(const PtdSectionData& entitySectionData) const {
  return Where(GetAllClubItemEntities(),
               [&](const ClubItemData& item) { return item.SectionType == entitySectionData.Type; });
}

// Contains just the currencies for which CountOf has made an entry, through an update or an
// earlier request.
OrderedMap<CurrencyType, LiveAmount> InventoryService::GetAllCurrencies() const {
  return {_currencies.begin(), _currencies.end()};
}

LiveAmount InventoryService::GetCurrencyProperty(CurrencyType currencyType) {
  switch (currencyType) {
    case CurrencyType::None:
      return nullptr;
    case CurrencyType::Coins:
      // Points at the balance inside the player model while sharing ownership of the model, so the
      // amount stays valid as long as someone holds it.
      return {_profileModel.Shared(), &_profileModel->Balance()};
    case CurrencyType::Energy:
      return Convert<std::int64_t>(_profileModel->Energy());
    case CurrencyType::Diamonds:
      return Convert<std::int64_t>(_profileModel->Gems());
    default:
      // May create the count, so a caller can hold a currency before its first update; SetCount
      // later writes to that same object.
      return CountOf(currencyType);
  }
}

const std::shared_ptr<InventoryService::Count>& InventoryService::CountOf(CurrencyType currency) {
  // Indexing adds an empty pointer for a new currency, which the next line fills before anyone
  // sees it.
  std::shared_ptr<Count>& count = _currencies[currency];
  if (!count) count = std::make_shared<Count>();
  return count;
}

void InventoryService::SetCount(CurrencyType currency, std::int64_t count) {
  // GetCurrencyType answers None for an id it can't place, and such changes are dropped here.
  if (currency != CurrencyType::None) CountOf(currency)->Set(count);
}

// Accepts either a fixed currency's enum value or a collectable component's id. The fixed ones are
// tried first and win where the numbers coincide; a component without an asset name is skipped.
CurrencyType InventoryService::GetCurrencyType(std::int64_t type) const {
  for (const CurrencyType own :
       {CurrencyType::None, CurrencyType::Coins, CurrencyType::Energy, CurrencyType::Diamonds}) {
    if (type == static_cast<int>(own)) return own;
  }
  for (const CollectableComponentDto& component : _inventoryManager->AllCollectableComponents()) {
    if (component.Id == type && !component.AssetName.empty()) return CurrencyOfAssetName(component.AssetName);
  }
  return CurrencyType::None;
}

// Gives a pointer to the manager's entry rather than a copy, or null if no component has the id.
const CollectableComponentDto* InventoryService::GetCollectableComponentById(std::int64_t id) const {
  const auto& components = _inventoryManager->AllCollectableComponents();
  const auto component = std::ranges::find(components, id, &CollectableComponentDto::Id);
  return component != components.end() ? &*component : nullptr;
}

}  // namespace Plumtide::Services::Inventory

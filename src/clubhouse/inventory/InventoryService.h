/*
 * Answers which club items exist, which instances of them the player owns and how much of each
 * currency there is. Three stores back this: a catalogue by game item id, entities by instance id
 * and live counts by currency. Initialize has to run first, as its subscriptions are what fill
 * them. Entities and counts are shared with callers, and updates change them in place rather than
 * swapping them.
 */
#pragma once

#include <optional>

#include "framework/core/clearable/IClearable.h"
#include "platform/container/Inject.h"
#include "platform/tasks/Routine.h"
#include "ui/bag/IInventoryService.h"

namespace CV::Framework::AssetsManager {
// Declarations are enough for the pointers, references and injected members below; the source file
// includes the full types.
class IResourceManager;
}
namespace CV::Framework::SharedModels::User {
class IUserModel;
}  // namespace CV::Framework::SharedModels::User
namespace CV::Framework::Core::Signals {
class ISignalSubscriber;
}  // namespace CV::Framework::Core::Signals
namespace CV::Framework::Customization {
class InventoryManager;
struct GameItemUserDataDto;
}  // namespace CV::Framework::Customization
namespace CV::Framework::Customization::InventoryPart::DataPart {
struct GameItemDto;
}  // namespace CV::Framework::Customization::InventoryPart::DataPart
namespace Plumtide::Services::Clubhouse {
class IClubHouseService;
class IUtilityItemServiceModel;
}  // namespace Plumtide::Services::Clubhouse

namespace Plumtide::Services::Inventory {

using Clubhouse::Catalog::Domain::CurrencyType;
using Clubhouse::Catalog::Domain::LiveAmount;
using CV::Framework::Clearable::IClearable;

/// Turns the inventory that the server sends into club items and currencies. Coins, energy and diamonds are the
/// player model's.
class InventoryService final : public Object,
                               public IInventoryService,
                               public IClearable,
                               public IInitializable,
                               public IDisposable {
 public:
  DESCRIBE_BASES(InventoryService, IInventoryService, IClearable)

  void Initialize() override;
  // Renewing the scope ends the subscriptions that Initialize tied to it.
  void Dispose() override { _listening.Renew(); }
  /// Items and counts stay until the next login replaces them.
  void Clear() override;

  // False from Clear until all asset checks of the new catalogue have ended, so HasClientAssets is
  // not yet settled before it turns true.
  bool ClubItemsInitialized() const override { return _clubItemsInitialized; }
  std::vector<std::shared_ptr<ClubItemData>> GetItemsByType(std::int64_t itemType) const override;
  std::shared_ptr<ClubItemData> GetItemById(std::int64_t gameItemId) const override;
  // Throws std::runtime_error if no item has the name, so ask only for names that must exist.
  std::int64_t GetItemIdByAssetName(std::string_view assetName) const override;

  // Refers to the live collection, which later inventory updates change.
  const OwnedClubItems& OwnedClubItemEntities() const override { return _allItemInstances; }
  std::shared_ptr<ClubItemEntity> GetItemInstanceById(std::int64_t instanceId) const override;
  ClubItemEntities GetItemEntitiesByClubItemId(std::int64_t clubItemId) const override;
  ClubItemEntities GetItemEntitiesForItemSpot(int itemSpotId, int itemSpotSectionType) const override;
  ClubItemEntities GetItemEntitiesForSection(const Clubhouse::PtdSectionData& entitySectionData) const override;

  OrderedMap<CurrencyType, LiveAmount> GetAllCurrencies() const override;
  // Not const, as the first request for a collectable currency may add its count. Returns null for
  // None.
  LiveAmount GetCurrencyProperty(CurrencyType currencyType) override;
  using IInventoryService::GetCurrencyType;
  CurrencyType GetCurrencyType(std::int64_t type) const override;
  const CV::Framework::Customization::InventoryPart::CollectableComponentDto* GetCollectableComponentById(
      std::int64_t id) const override;

 private:
  using Count = ReactiveProperty<std::int64_t>;

  void GetAllItems();
  std::shared_ptr<ClubItemData> ConfigurationOf(
      const CV::Framework::Customization::InventoryPart::DataPart::GameItemDto& item) const;
  Routine CheckAllClientAssets();
  Task<> CheckClientAssets(std::shared_ptr<ClubItemData> item);
  void RequestInventory();
  void UpdateOwnedItems(const std::vector<CV::Framework::Customization::GameItemUserDataDto>& owned);
  void OnGameItemAdded(const CV::Framework::Customization::GameItemUserDataDto& item);
  void SetCount(CurrencyType currency, std::int64_t count);
  const std::shared_ptr<Count>& CountOf(CurrencyType currency);

  Inject<Clubhouse::IClubHouseService> _clubHouseService;
  Inject<CV::Framework::Customization::InventoryManager> _inventoryManager;
  Inject<IUserModel> _profileModel;
  Inject<CV::Framework::AssetsManager::IResourceManager> _resourceManager;
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<Clubhouse::IUtilityItemServiceModel> _utilityItemModel;
  // Ties the event and signal subscriptions together, so that Dispose can end them at once.
  Scope _listening{this};
  // Holds the running asset check, so that Clear can stop it before a rebuild.
  Routines _assetChecks{this};

  /// By game item id; none until the first login.
  std::optional<OrderedMap<std::int64_t, std::shared_ptr<ClubItemData>>> _allItemsConfig;
  // Keyed by instance id, since a player may own the same item several times.
  OwnedClubItems _allItemInstances;
  // Entries are added but not removed or replaced, so a count that was handed out keeps receiving
  // updates.
  OrderedMap<CurrencyType, std::shared_ptr<Count>> _currencies;
  bool _clubItemsInitialized = false;
};

}  // namespace Plumtide::Services::Inventory

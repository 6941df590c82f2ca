#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reactive/ReactiveDictionary.h"
#include "ui/bag/ClubItemEntity.h"
#include "ui/currency/ReactiveCostData.h"

namespace CV::Framework::Customization::InventoryPart {
struct CollectableComponentDto;
}  // namespace CV::Framework::Customization::InventoryPart
namespace Plumtide::Services::Clubhouse {
struct PtdSectionData;
}

namespace Plumtide::Services::Inventory {

using Clubhouse::Catalog::Domain::ClubItemData;
using Clubhouse::Catalog::Domain::ClubItemEntity;
using Clubhouse::Catalog::Domain::CurrencyType;
using Clubhouse::Catalog::Domain::LiveAmount;

using ClubItemEntities = std::vector<std::shared_ptr<ClubItemEntity>>;
/// By instance id.
using OwnedClubItems = ReactiveDictionary<std::int64_t, std::shared_ptr<ClubItemEntity>>;

/// What the player owns: club items and currencies.
class IInventoryService {
 public:
  virtual ~IInventoryService() = default;

  /// True once it is known, after a login, which club items have their pictures and names.
  virtual bool ClubItemsInitialized() const = 0;
  virtual std::vector<std::shared_ptr<ClubItemData>> GetItemsByType(std::int64_t itemType) const = 0;
  /// Null for what is no club item.
  virtual std::shared_ptr<ClubItemData> GetItemById(std::int64_t gameItemId) const = 0;
  /// Throws if no club item has that name.
  virtual std::int64_t GetItemIdByAssetName(std::string_view assetName) const = 0;

  virtual const OwnedClubItems& OwnedClubItemEntities() const = 0;
  ClubItemEntities GetAllClubItemEntities() const { return OwnedClubItemEntities().Values(); }
  /// Null, after an error line, for an instance that the player does not own.
  virtual std::shared_ptr<ClubItemEntity> GetItemInstanceById(std::int64_t instanceId) const = 0;
  virtual ClubItemEntities GetItemEntitiesByClubItemId(std::int64_t clubItemId) const = 0;
  /// The owned items that may be placed on the spot.
  virtual ClubItemEntities GetItemEntitiesForItemSpot(int itemSpotId, int itemSpotSectionType) const = 0;
  virtual ClubItemEntities GetItemEntitiesForSection(const Clubhouse::PtdSectionData& entitySectionData) const = 0;

  /// The currencies that are counted as components, as far as they have come up.
  virtual OrderedMap<CurrencyType, LiveAmount> GetAllCurrencies() const = 0;
  /// Null for `None`.
  virtual LiveAmount GetCurrencyProperty(CurrencyType currencyType) = 0;
  std::int64_t GetCurrencyCount(CurrencyType currencyType);
  std::int64_t GetCurrencyCount(std::int64_t type) { return GetCurrencyCount(GetCurrencyType(type)); }
  /// Of a currency's id or a collectable component's; `None` for any other.
  virtual CurrencyType GetCurrencyType(std::int64_t type) const = 0;
  CurrencyType GetCurrencyType(std::string_view currencyName) const {
    return Clubhouse::Catalog::Domain::CurrencyOfAssetName(currencyName);
  }
  /// Null if there is none. It holds until the server sends the catalogue again.
  virtual const CV::Framework::Customization::InventoryPart::CollectableComponentDto* GetCollectableComponentById(
      std::int64_t id) const = 0;

  /// The server has added an instance of the game item with this id.
  Event<std::int64_t> GameItemAdded;
};

inline std::int64_t IInventoryService::GetCurrencyCount(CurrencyType currencyType) {
  return currencyType == CurrencyType::None ? 0 : GetCurrencyProperty(currencyType)->Value();
}

using Costs = std::vector<std::shared_ptr<Clubhouse::Catalog::Domain::ReactiveCostData>>;

namespace InventoryServiceExtension {

std::string GetLocaKeyForCurrency(CurrencyType currencyType);
bool CanAffordAll(const Costs& costData);
/// Follows the costs for as long as it is held.
std::shared_ptr<const ReactiveProperty<bool>> CanAffordAllReactive(Costs costData);

}  // namespace InventoryServiceExtension
}  // namespace Plumtide::Services::Inventory

// Nearly every screen shows an amount or an item.
namespace Plumtide {
using Services::Inventory::IInventoryService;
}

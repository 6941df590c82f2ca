#pragma once

#include "clubhouse/inventory/IInventoryService.h"

namespace Testing {

/// An inventory that owns nothing. It knows each currency by its own number, and the club items that it is given.
class FakeInventory final : public Plumtide::IInventoryService {
 public:
  using ItemPointer = std::shared_ptr<Plumtide::Services::Inventory::ClubItemData>;
  using Entities = Plumtide::Services::Inventory::ClubItemEntities;
  using CurrencyType = Plumtide::CurrencyType;
  DESCRIBE_BASES(FakeInventory, IInventoryService)

  CurrencyType GetCurrencyType(std::int64_t type) const override {
    const auto currency = static_cast<CurrencyType>(type);
    return Platform::IsEnumMember(currency) ? currency : CurrencyType::None;
  }

  ItemPointer GetItemById(std::int64_t id) const override { return Items.contains(id) ? Items.at(id) : nullptr; }

  bool ClubItemsInitialized() const override { return true; }
  std::vector<ItemPointer> GetItemsByType(std::int64_t) const override { return {}; }
  std::int64_t GetItemIdByAssetName(std::string_view) const override { return 0; }
  const Plumtide::Services::Inventory::OwnedClubItems& OwnedClubItemEntities() const override { return _owned; }
  Entities::value_type GetItemInstanceById(std::int64_t) const override { return nullptr; }
  Entities GetItemEntitiesByClubItemId(std::int64_t) const override { return {}; }
  Entities GetItemEntitiesForItemSpot(int, int) const override { return {}; }
  Entities GetItemEntitiesForSection(const Plumtide::Services::Clubhouse::PtdSectionData&) const override { return {}; }
  Platform::OrderedMap<CurrencyType, Plumtide::LiveAmount> GetAllCurrencies() const override { return {}; }
  Plumtide::LiveAmount GetCurrencyProperty(CurrencyType) override { return nullptr; }
  const CV::Framework::Customization::CollectableComponentDto* GetCollectableComponentById(
      std::int64_t) const override {
    return nullptr;
  }

  Platform::OrderedMap<std::int64_t, ItemPointer> Items;

 private:
  Plumtide::Services::Inventory::OwnedClubItems _owned;
};

}  // namespace Testing

/*
 * Answers inventory queries from what the test has stored: Items for definitions by id, Owned for
 * the instances a player has, and one purse per currency, made when it is first asked for. Queries
 * with nothing behind them, such as those by type, asset name or item spot, return an empty list,
 * zero or null.
 */
#pragma once

#include "ui/bag/IInventoryService.h"

namespace Testing {

/// An inventory that holds what a test puts into it, and knows each currency by its own number.
class FakeInventory final : public Plumtide::IInventoryService {
 public:
  using ItemPointer = std::shared_ptr<Plumtide::Services::Inventory::ClubItemData>;
  using Entities = Plumtide::Services::Inventory::ClubItemEntities;
  using CurrencyType = Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;
  using Count = Platform::ReactiveProperty<std::int64_t>;
  DESCRIBE_BASES(FakeInventory, IInventoryService)

  CurrencyType GetCurrencyType(std::int64_t type) const override {
    // The cast accepts any number, also one that no enumerator has, so the result is checked and
    // becomes None if it is unknown.
    const auto currency = static_cast<CurrencyType>(type);
    return Platform::IsEnumMember(currency) ? currency : CurrencyType::None;
  }

  // An unknown id gives null; the check comes first because `at` would throw.
  ItemPointer GetItemById(std::int64_t id) const override { return Items.contains(id) ? Items.at(id) : nullptr; }

  bool ClubItemsInitialized() const override { return true; }
  std::vector<ItemPointer> GetItemsByType(std::int64_t) const override { return {}; }
  std::int64_t GetItemIdByAssetName(std::string_view) const override { return 0; }
  const Plumtide::Services::Inventory::OwnedClubItems& OwnedClubItemEntities() const override { return Owned; }
  Entities::value_type GetItemInstanceById(std::int64_t) const override { return nullptr; }
  Entities GetItemEntitiesByClubItemId(std::int64_t id) const override {
    // Filters a local copy, so Owned keeps its instances. Each owned instance needs its Data set,
    // since the filter reads the id through it.
    Entities instances = Owned.Values();
    std::erase_if(instances, [id](const auto& instance) { return instance->Data->Id != id; });
    return instances;
  }
  Entities GetItemEntitiesForItemSpot(int, int) const override { return {}; }
  Entities GetItemEntitiesForSection(const Plumtide::Services::Clubhouse::PtdSectionData&) const override {
    return ForSection;
  }
  Platform::OrderedMap<CurrencyType, Plumtide::Services::Clubhouse::Catalog::Domain::LiveAmount> GetAllCurrencies()
      const override {
    Platform::OrderedMap<CurrencyType, Plumtide::Services::Clubhouse::Catalog::Domain::LiveAmount> components;
    for (const auto& [currency, purse] : _purses) {
      // Relies on the order of the enumerators: TimberPlanks and those after it count as
      // components, those before it are left out. A currency whose purse nobody has asked for yet
      // is missing as well.
      if (currency >= CurrencyType::TimberPlanks) components[currency] = purse;
    }
    return components;
  }
  Plumtide::Services::Clubhouse::Catalog::Domain::LiveAmount GetCurrencyProperty(CurrencyType currency) override {
    return Purse(currency);
  }
  const CV::Framework::Customization::InventoryPart::CollectableComponentDto* GetCollectableComponentById(
      std::int64_t) const override {
    return nullptr;
  }

  // Gives the very purse that GetCurrencyProperty hands out, so a new amount set here reaches code
  // that already holds it.
  Count& Amount(CurrencyType currency) { return *Purse(currency); }

  Platform::OrderedMap<std::int64_t, ItemPointer> Items;
  Plumtide::Services::Inventory::OwnedClubItems Owned;
  /// Those of every section.
  Entities ForSection;

 private:
  std::shared_ptr<Count> Purse(CurrencyType currency) {
    // An existing purse is kept and the newly made one is discarded, so repeated calls for a
    // currency return the same object.
    return _purses.try_emplace(currency, std::make_shared<Count>()).first->second;
  }

  Platform::OrderedMap<CurrencyType, std::shared_ptr<Count>> _purses;
};

}  // namespace Testing

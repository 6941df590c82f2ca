/*
 * Turns the customization groups into sections and keeps them in one map for the whole process.
 * Prices and required levels come from shop bundles, which are collected first and matched to each
 * group by its price product id. Each group then becomes a new section or updates the known one of
 * its type, and in the end the children are tied to their parents.
 */
#include "clubhouse/sections/domain/SectionConfigHelper.h"

#include "clubhouse/catalog/domain/PTDCategoryType.h"
#include "clubhouse/customization/CustomizationManager.h"
#include "framework/core/shared/IUserModel.h"
#include "shop/catalog/IShopModel.h"

namespace PTDCategoryType = Plumtide::Services::Clubhouse::Catalog::Domain::PTDCategoryType;
using CV::Framework::Shop::Data::Entities::Bundle;
using CV::Framework::Shop::Data::Entities::Category;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyData;

namespace Plumtide::Services::Clubhouse::SectionConfigHelper {
namespace {

using namespace CV::Framework::Shop;
using Bundles = OrderedMap<std::int64_t, std::shared_ptr<Bundle>>;

// The key of the slot attribute that names the asset for an empty spot.
constexpr int DefaultItemAttribute = 1;

const std::shared_ptr<SectionMap>& Sections() {
  static const auto sections = std::make_shared<SectionMap>();
  return sections;
}

Bundles GetSectionPrices(const IShopModel& shopModel) {
  const auto roots = shopModel.RootCategories();
  const auto stakes = std::ranges::find(roots, Data::Raw::CategoryType::Stakes, &Category::Type);
  Bundles prices;
  // Without this root no section finds a bundle, so all are built with no price and no level
  // requirement.
  if (stakes == roots.end()) return prices;
  for (const auto& category : (*stakes)->Subcategories()) {
    if (category->Type != PTDCategoryType::SectionUnlocking) continue;
    for (const auto& bundle : category->Bundles()) prices[bundle->Id] = bundle;
  }
  return prices;
}

std::shared_ptr<ItemSpotData> BuildSpot(std::int64_t key, const CustomizationSlotDto& slot, int sectionType,
                                        const IInventoryService& inventory) {
  ItemSpotData spot{.SlotDtoId = key, .SlotDto = slot, .SectionType = sectionType};
  // The attribute can be there without a value, which counts as no default asset.
  if (const auto* attribute = Find(slot.Attributes, DefaultItemAttribute)) spot.DefaultItem = attribute->value_or("");
  for (const std::int64_t itemType : slot.AvailableGameItemTypes) {
    for (const auto& item : inventory.GetItemsByType(itemType)) {
      item->SectionType = sectionType;
      spot.AvailableSpotToItems.push_back(item);
    }
  }
  return std::make_shared<ItemSpotData>(std::move(spot));
}

std::optional<std::vector<CurrencyData>> CostsOf(const Bundle& bundle, const IInventoryService& inventory) {
  const auto prices = bundle.Prices();
  // Only a bundle without any price gives nullopt. One whose lines all have an amount of 0 gives
  // an empty list.
  if (prices.empty()) return std::nullopt;
  std::vector<CurrencyData> costs;
  // Only the first price counts. Lines of 500 and 0 in it give a single cost of 500.
  for (const auto& line : prices.front()->Items()) {
    if (line->Amount > 0)
      costs.push_back({inventory.GetCurrencyType(line->ExternalItemId), static_cast<int>(line->Amount)});
  }
  return costs;
}

int LevelOf(const Bundle& bundle) {
  const auto level = std::ranges::find(bundle.Constraints, Nio::ConstraintType::level, &Constraint::type);
  // The lower bound of the first level constraint; 0 means that no level is needed.
  return level != bundle.Constraints.end() ? static_cast<int>(level->min) : 0;
}

std::shared_ptr<PtdSectionData> BuildSection(const std::shared_ptr<const CustomizationGroupDto>& group,
                                             const Bundles& prices, const IInventoryService& inventory) {
  PtdSectionData section{.Dto = group, .Type = group->Type, .IsLockObjects = group->IsLockObjects};
  for (const auto& [key, slot] : group->CustomizationObjects) {
    // Spots are keyed by SlotId, while the slot's own key goes along as SlotDtoId, by which the
    // player's records are matched later. If two slots share a SlotId, the later one stays.
    section.AvailableSpotToItemSpots[slot.SlotId] = BuildSpot(key, slot, group->Type, inventory);
  }
  // A group without a bundle keeps the defaults, absent costs and level 0, and so SetIsUnlocked
  // always unlocks it.
  if (const auto* bundle = Find(prices, group->PriceProductId)) {
    section.Costs = CostsOf(**bundle, inventory);
    section.LevelRequirement = LevelOf(**bundle);
  }
  return std::make_shared<PtdSectionData>(std::move(section));
}

}  // namespace

std::shared_ptr<const SectionMap> GetConfigs(const IShopModel& shopModel,
                                             const CV::Framework::Customization::CustomizationManager& customization,
                                             IInventoryService& inventoryService, const IUserModel& userModel) {
  SectionMap& sections = *Sections();
  const Bundles prices = GetSectionPrices(shopModel);
  for (const auto& [id, group] : customization.CustomizationConfigs()) {
    const auto data = BuildSection(group, prices, inventoryService);
    // A known section is updated and not replaced, so pointers to it and subscriptions on it stay
    // valid.
    if (const auto* known = Find(sections, group->Type)) {
      (*known)->Update(data);
    } else {
      sections.emplace(group->Type, Make<PtdSectionEntity>(data, userModel.Level(), inventoryService));
    }
  }
  // Needs a pass of its own: a parent may come before its child in the configs, and at() throws
  // for a type that has no section yet. Each child must therefore be alive and be among the
  // configs itself.
  for (const auto& [id, group] : customization.CustomizationConfigs()) {
    for (const auto& child : group->Children)
      sections.at(child.lock()->Type)->SetParentSection(*sections.at(group->Type));
  }
  return Sections();
}

// Empties the shared map itself, so whoever still holds it sees no sections. A section object
// lives on as long as someone else keeps it.
void ClearAll() { Sections()->clear(); }

}  // namespace Plumtide::Services::Clubhouse::SectionConfigHelper

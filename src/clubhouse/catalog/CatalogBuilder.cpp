/*
 * Turns the shop's category tree into the catalog: subcategories become sections, theirs become
 * collections, and bundles become items. Each level is built by the one above it, and an invalid
 * bundle or an empty collection comes back as null and is skipped, so one bad entry does not stop
 * the rest. The inventory supplies the club items, the currencies and the number of prizes won.
 */
#include "clubhouse/catalog/CatalogBuilder.h"

#include <algorithm>

#include "clubhouse/catalog/domain/PTDCategoryType.h"
#include "clubhouse/items/ClubItemDataExtension.h"
#include "framework/core/extensions/EnumerableExtensions.h"
#include "framework/core/logging/PTDLogType.h"
#include "platform/core/EngineLog.h"

namespace ClubItemDataExtension = Plumtide::Scenes::Clubhouse::Extensions::ClubItemDataExtension;
namespace PTDCategoryType = Plumtide::Services::Clubhouse::Catalog::Domain::PTDCategoryType;
using Plumtide::PlatformClient::Extensions::TryFirst;
using Plumtide::Services::Clubhouse::Catalog::Domain::ClubItemData;
using Plumtide::Services::Clubhouse::Catalog::Domain::ClubItemState;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;
using Plumtide::Services::Clubhouse::Catalog::Domain::ReactiveCostData;
using Plumtide::Services::Clubhouse::Catalog::Domain::Data::CatalogCollectionData;
using Plumtide::Services::Clubhouse::Catalog::Domain::Data::CatalogItemData;
using Plumtide::Services::Clubhouse::Catalog::Domain::Entity::CatalogCollectionEntity;
using Plumtide::Services::Clubhouse::Catalog::Domain::Entity::CatalogCollectionPtr;
using Plumtide::Services::Clubhouse::Catalog::Domain::Entity::CatalogItemEntity;
using Plumtide::Services::Clubhouse::Catalog::Domain::Entity::CatalogItemPtr;
using Plumtide::Services::Clubhouse::Catalog::Domain::Entity::CatalogSectionEntity;

namespace Plumtide::Services::Clubhouse::Catalog {
namespace {

using CV::Framework::Inventory::MerchandiseType;

std::int64_t UnlockLevelOf(const CV::Framework::Shop::Data::Entities::Category& collection) {
  // Only the first level constraint counts; a collection without one gets 0.
  const auto level = TryFirst(collection.Constraints,
                              [](const auto& constraint) { return constraint.type == Nio::ConstraintType::level; });
  return level ? level->min : 0;
}

}  // namespace

CatalogSectionMap CatalogBuilder::Build(const Category& catalog) const {
  CatalogSectionMap sections;
  for (const auto& section : catalog.Subcategories()) {
    // Sections are keyed by type, so a later one of the same type replaces the earlier. A section
    // whose collections were all left out still gets its entry.
    if (section->Type != PTDCategoryType::IgnoredCollection) sections[section->Type] = BuildSection(*section);
  }
  return sections;
}

std::shared_ptr<CatalogSectionEntity> CatalogBuilder::BuildSection(const Category& section) const {
  std::vector<CatalogCollectionPtr> collections;
  // A collection that is left out still uses up its number, so that the others keep their names.
  int number = 0;
  for (const auto& category : section.Subcategories()) {
    // The number grows before the call, so the first collection is 1.
    if (auto collection = BuildCollection(*category, section.Type, ++number)) collections.push_back(collection);
  }
  return std::make_shared<CatalogSectionEntity>(std::move(collections));
}

CatalogCollectionPtr CatalogBuilder::BuildCollection(const Category& collection, int sectionType, int number) const {
  // Each section has a block of name ids: a type 2 above `Catalog` with collection number 3 gives
  // 2 * `CatalogSectionLocaInterval` + 3. Numbers have to stay below the interval, or they run
  // into the next section's names. The arithmetic is done in 64 bits.
  const std::int64_t nameId =
      (std::int64_t{sectionType} - PTDCategoryType::Catalog) * CatalogSectionLocaInterval + number;
  CatalogCollectionData data{.Id = collection.Id,
                             .NameKey = fmt::format(CatalogLocaNameTemplate, nameId),
                             .UnlockLevel = UnlockLevelOf(collection)};
  std::vector<CatalogItemPtr> items;
  for (const auto& bundle : collection.Bundles()) {
    const CatalogItemPtr item = BuildItem(*bundle, sectionType);
    if (!item) continue;
    // Data and entities are added together, so both lists have the same length and order.
    data.CatalogItems.push_back(item->CatalogItemData);
    items.push_back(item);
  }
  if (items.empty()) {
    CVLog::LogWarning(PTDLogType::Clubhouse, "No valid items in catalog collection, ignoring it: {0}", collection.Id);
    return nullptr;
  }
  return Make<CatalogCollectionEntity>(std::move(data), std::move(items), _playerLevel);
}

CatalogItemPtr CatalogBuilder::BuildItem(const Bundle& bundle, int sectionType) const {
  const auto clubItem = ClubItemOf(bundle);
  // A missing club item has already been logged by `ClubItemOf`; an excluded one is left out
  // without a message.
  if (!clubItem || ClubItemDataExtension::ShouldExcludeItemFromCatalog(*clubItem)) return nullptr;

  const bool isPrize = sectionType == PTDCategoryType::PrizePool;
  const auto prices = bundle.Prices();
  // Prizes are won rather than bought, so they may lack price and limit. For other bundles this
  // check is what allows the limit to be dereferenced further down.
  if (!isPrize && (prices.empty() || !bundle.PurchaseLimit)) {
    EngineLog::Error(fmt::format("Catalog bundle {} lacks a price or a purchase limit", bundle.Id));
    return nullptr;
  }

  // Without a purchase limit, which only a prize can lack here, the maximum is 1.
  CatalogItemData data{.ClubItemData = clubItem,
                       .BundleId = bundle.Id,
                       .MaxAmount = bundle.PurchaseLimit ? bundle.PurchaseLimit->maxValue : 1};
  CatalogItemEntity::CostList costs;
  if (!prices.empty()) {
    // Only the first price is used. Each of its lines goes into two lists: the plain amount in the
    // data, and a cost tied to the player's currency property, which the entity receives.
    data.PriceId = prices.front()->Id;
    for (const auto& line : prices.front()->Items()) {
      const CurrencyType currency = _inventory.GetCurrencyType(line->ExternalItemId);
      data.Costs.push_back({currency, static_cast<int>(line->Amount)});
      costs.push_back(Make<ReactiveCostData>(currency, _inventory.GetCurrencyProperty(currency), line->Amount));
    }
  }

  // A limit's value counts the purchases that are still allowed.
  const std::int64_t owned = isPrize ? CountWon(*clubItem) : std::int64_t{data.MaxAmount} - bundle.PurchaseLimit->value;
  return Make<CatalogItemEntity>(std::move(data), std::move(costs), owned, _playerLevel);
}

std::shared_ptr<ClubItemData> CatalogBuilder::ClubItemOf(const Bundle& bundle) const {
  // The first game item stands for the whole bundle; further items in it are ignored.
  const auto gameItem = CV::Framework::Shop::Data::Entities::FirstOfType(bundle.Items(), MerchandiseType::GameItem);
  if (!gameItem) {
    EngineLog::Error(fmt::format("Catalog bundle {} holds no game item", bundle.Id));
    return nullptr;
  }
  auto clubItem = _inventory.GetItemById(gameItem->ExternalItemId);
  if (!clubItem) {
    EngineLog::Error(fmt::format("Club item not found with bundle id: {} and club item id: {}", bundle.Id,
                                 gameItem->ExternalItemId));
  }
  return clubItem;
}

std::int64_t CatalogBuilder::CountWon(const ClubItemData& prize) const {
  // Locked instances do not count: with one locked and two in other states, the result is 2.
  return std::ranges::count_if(_inventory.GetItemEntitiesByClubItemId(prize.Id),
                               [](const auto& instance) { return *instance->ItemState() != ClubItemState::Locked; });
}

}  // namespace Plumtide::Services::Clubhouse::Catalog

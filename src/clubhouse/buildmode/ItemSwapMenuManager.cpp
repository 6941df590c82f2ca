/*
 * Turns inventory, catalog and world data into what the item swap menu needs, and puts item views
 * on spots. Menu entries are built per club item from the owned instances, with the selected one
 * counted as available, while delivered items are matched to owned instances that have not been
 * shown yet. Placing a view waits on the factory, so the asset name kept on the spot marks the
 * latest request and is compared again after the wait. The search for the next spot treats the
 * map's sections as a ring.
 */
#include "clubhouse/buildmode/ItemSwapMenuManager.h"

#include <algorithm>

#include "clubhouse/catalog/ICatalogService.h"
#include "clubhouse/delivery/IDeliveryItemsService.h"
#include "clubhouse/factory/IClubhouseFactory.h"
#include "clubhouse/world/ClubItemView.h"
#include "clubhouse/world/CustomizableSection.h"
#include "clubhouse/world/IWorldMapPresenter.h"
#include "clubhouse/world/ItemSpot.h"
#include "framework/core/extensions/EnumerableExtensions.h"
#include "framework/core/logging/PTDLogType.h"
#include "ui/factories/IClubItemFactory.h"

using Plumtide::PlatformClient::Extensions::FindIndexOf;
using Plumtide::Services::Clubhouse::Catalog::Domain::CurrencyType;

namespace Plumtide::Scenes::Clubhouse {
namespace {

using Services::Clubhouse::Catalog::Domain::ClubItemData;
using Services::Clubhouse::Catalog::Domain::ClubItemEntity;
using Services::Clubhouse::Catalog::Domain::ClubItemState;
using Services::Clubhouse::Catalog::Domain::UtilityItemData;

}  // namespace

// Entries keep the positions of `clubItems`, so `selectedIndex` fits both lists. An index of 0 can
// also mean that nothing matched or that the list was empty, so it does not prove that an entry
// exists there.
std::shared_ptr<SwapMenuData> ItemSwapMenuManager::GetSwapMenuData(
    const std::vector<std::shared_ptr<ClubItemData>>& clubItems, const std::shared_ptr<ClubItemEntity>& selectedEntity,
    int& selectedIndex) const {
  auto menu = std::make_shared<SwapMenuData>();
  selectedIndex = 0;
  for (std::size_t i = 0; i < clubItems.size(); ++i) {
    const std::shared_ptr<ClubItemData>& data = clubItems[i];
    if (!data) {
      menu->PossibleItems.emplace_back();
      if (selectedEntity && selectedEntity->InstanceId == 0) selectedIndex = static_cast<int>(i);
      continue;
    }
    bool isSelected = false;
    menu->PossibleItems.push_back(CreateEntry(data, selectedEntity, isSelected));
    // Should several qualify, the last wins.
    if (isSelected) selectedIndex = static_cast<int>(i);
  }
  return menu;
}

// The entity behind an entry is the selected instance if it is one of this item's, else the first
// unlocked one, else a new placeholder with instance id 0 and state None. The entry therefore has
// an entity even when the player owns nothing.
SwapMenuEntry ItemSwapMenuManager::CreateEntry(const std::shared_ptr<ClubItemData>& data,
                                               const std::shared_ptr<ClubItemEntity>& selectedEntity,
                                               bool& isSelected) const {
  const auto owned = _inventoryService->GetItemEntitiesByClubItemId(data->Id);
  std::shared_ptr<ClubItemEntity> selected;
  if (selectedEntity) {
    const auto found = std::ranges::find(owned, selectedEntity->InstanceId, &ClubItemEntity::InstanceId);
    if (found != owned.end()) selected = *found;
  }
  // Placed instances are taken, except the selected one, which the player may put back where it
  // stands. With three owned, one placed on this spot and one on another, the filter counts 1 and
  // the selected one makes it 2.
  const int total = static_cast<int>(std::ranges::count_if(
                        owned, [](const auto& item) { return *item->ItemState() != ClubItemState::Placed; })) +
                    (selected ? 1 : 0);

  std::shared_ptr<ClubItemEntity> entity = selected;
  if (!entity) {
    const auto free =
        std::ranges::find_if(owned, [](const auto& item) { return *item->ItemState() == ClubItemState::Unlocked; });
    entity = free != owned.end() ? *free : std::make_shared<ClubItemEntity>(data, 0, ClubItemState::None);
  }

  // The catalog lookup takes into account whether an instance is available, so the total has to be
  // known first.
  const auto catalog = _catalogServiceModel->GetFirstEntryForClubItem(*data, total > 0);
  // Stays empty when the item has no collection or its collection is already unlocked.
  std::optional<int> unlockLevel;
  if (catalog.Collection && !*catalog.Collection->IsUnlocked()) {
    unlockLevel = static_cast<int>(catalog.Collection->CollectionCollectionData.UnlockLevel);
  }
  // The entry keeps this getter beyond the call, so the getter is tied to the manager's lifetime,
  // as its body uses `this`.
  const SwapMenuItemData::SpriteGetter getSprite{
      Lifetime(this), [this](std::shared_ptr<ClubItemData> item, Callback<void(Platform::Sprite)> callback) {
        _clubItemFactory->GetSprite(std::move(item), std::move(callback));
      }};
  isSelected = selected != nullptr;
  // The runtime type of the data picks the entry type: a utility item's entry also gets the
  // Supplies currency property.
  if (dynamic_cast<const UtilityItemData*>(data.get()) != nullptr) {
    return std::make_shared<SwapMenuUtilityItemData>(entity, catalog.Item, total, unlockLevel, getSprite,
                                                     _inventoryService->GetCurrencyProperty(CurrencyType::Supplies));
  }
  return std::make_shared<SwapMenuItemData>(entity, catalog.Item, total, unlockLevel, getSprite);
}

// Each delivered item claims one owned instance that no earlier one has claimed, a placed one
// first. If instances 4, 7 and 9 are owned, 4 is placed and the item was delivered twice, the
// first gives 4 with ItemSpot and the second gives 9 with Section.
std::vector<ClubItemShowData> ItemSwapMenuManager::GetShowDataFromDeliveryData(
    const std::vector<std::shared_ptr<Services::Clubhouse::Delivery::Domain::DeliveryItemData>>& deliveredItems) const {
  std::vector<ClubItemShowData> shown;
  const auto isShown = [&shown](const std::shared_ptr<ClubItemEntity>& item) {
    return std::ranges::any_of(
        shown, [&](const ClubItemShowData& data) { return data.NewItem->InstanceId == item->InstanceId; });
  };
  for (const auto& delivered : deliveredItems) {
    if (!delivered || !delivered->ClubItem) continue;
    auto owned = _inventoryService->GetItemEntitiesByClubItemId(delivered->ClubItem->Id);
    // Highest instance id first, so that both searches below settle on the highest id that
    // qualifies.
    std::ranges::stable_sort(owned, std::ranges::greater{}, &ClubItemEntity::InstanceId);
    const auto placed = std::ranges::find_if(
        owned, [&](const auto& item) { return *item->ItemState() == ClubItemState::Placed && !isShown(item); });
    if (placed != owned.end()) {
      shown.push_back({*placed, ShowTargetType::ItemSpot});
      continue;
    }
    const auto any = std::ranges::find_if(owned, [&](const auto& item) { return !isShown(item); });
    // When every owned instance has been claimed, the delivered item is left out, so the result
    // can be shorter than the delivery.
    if (any != owned.end()) shown.push_back({*any, ShowTargetType::Section});
  }
  return shown;
}

void ItemSwapMenuManager::CreateClubItem(Ref<ItemSpotView> spotView, std::shared_ptr<ClubItemEntity> entity,
                                         Callback<void(Ref<ClubItemView>)> callback) {
  PutOnSpot(std::move(spotView), std::move(entity), std::move(callback));
}

// The parameters are taken by value because the coroutine still uses them after its wait, when the
// caller's own may be gone. The callback does not run when the spot is emptied, the creation fails
// or a later request wins.
Task<> ItemSwapMenuManager::PutOnSpot(Ref<ItemSpotView> spotView, std::shared_ptr<ClubItemEntity> entity,
                                      Callback<void(Ref<ClubItemView>)> callback) {
  if (!spotView || !entity) co_return;
  const std::string assetName = entity->Data->AssetName;
  // The name alone is not enough: it is set before the view arrives, and it stays after a failed
  // creation. Asking for the view as well lets the same item be requested again in that case.
  if (spotView->CurrentItemAssetName == assetName && spotView->ItemView()) {
    callback(spotView->ItemView());
    co_return;
  }
  if (spotView->ItemView()) {
    _clubhouseFactory->ReturnClubhouseItem(spotView->ItemView());
    spotView->SetItemView({});
  }
  // Has to be written before the wait, since a request that resumes later compares its own name
  // with this one to learn whether it is still wanted.
  spotView->CurrentItemAssetName = assetName;
  // An item without an asset name just clears the spot; the old view has already gone back to the
  // factory.
  if (assetName.empty()) co_return;

  Ref<ClubItemView> created;
  try {
    created = co_await _clubhouseFactory->CreateClubhouseItem(entity->Data, &spotView->GetNode());
  } catch (const std::runtime_error&) {
    // An item without a template is reported below as one that did not come.
  }
  if (!created) {
    CVLog::LogError(PTDLogType::Clubhouse, "Can't spawn object with asset name: " + assetName);
    co_return;
  }
  // The spot may have been destroyed during the wait, so it is tested again before it is read.
  if (!spotView || spotView->CurrentItemAssetName != assetName) {
    // A later request for the spot has won.
    created->GetNode().Destroy();
    co_return;
  }
  // Two requests for the same asset can both be waiting and both pass the name check. The one that
  // finishes second returns the first one's view here, so the spot keeps a single view.
  if (spotView->ItemView()) _clubhouseFactory->ReturnClubhouseItem(spotView->ItemView());
  spotView->SetItemView(created);
  callback(created);
  spotView->SetActive(true);
}

// The first pass starts beside the current spot and goes on to the end of its section in the
// search direction; later passes take whole sections. Sections without an entity or still locked
// are passed over.
Ref<ItemSpotView> ItemSwapMenuManager::FindNextSelectableSpot(Ref<ItemSpotView> currentSpot,
                                                              Ref<CustomizableSectionView> currentSection,
                                                              bool searchForward,
                                                              Ref<CustomizableSectionView>& foundSection) const {
  foundSection = nullptr;
  std::vector<Ref<CustomizableSectionView>> sections = _worldMapPresenter->AllSectionViews();
  std::erase_if(sections, [](const Ref<CustomizableSectionView>& section) {
    return !section || section->ItemSpotViews().empty();
  });
  const int count = static_cast<int>(sections.size());
  const int step = searchForward ? 1 : -1;
  const int sectionAt = FindIndexOf(sections, [&](const auto& section) { return section == currentSection; });
  const int start = std::max(sectionAt, 0);
  // Backwards, -1 makes the first pass empty, which is also what stepping back from spot 0 gives:
  // the search then moves on to the end of the previous section.
  int firstCandidate = searchForward ? 0 : -1;
  if (sectionAt >= 0) {
    const int spotAt =
        FindIndexOf(currentSection->ItemSpotViews(), [&](const auto& spot) { return spot == currentSpot; });
    if (spotAt >= 0) firstCandidate = spotAt + step;
  }

  // The last pass comes back to the first section and scans it whole.
  for (int i = 0; i <= count && count > 0; ++i) {
    // The remainder of a negative number is negative in C++, hence the added count. With 3
    // sections, start 0 and a backward step, pass 1 gives -1 % 3 = -1, then 2, the last section.
    const int index = (((start + step * i) % count) + count) % count;
    const Ref<CustomizableSectionView>& section = sections[index];
    const auto entity = section->SectionEntity();
    if (!entity || !*entity->IsUnlocked()) continue;
    const auto& spots = section->ItemSpotViews();
    const int size = static_cast<int>(spots.size());
    int j = i == 0 ? firstCandidate : (searchForward ? 0 : size - 1);
    // Without a known current section there is no spot to step back from, so the first section is
    // scanned from its end instead of being skipped.
    if (i == 0 && !searchForward && j == -1 && sectionAt < 0) j = size - 1;
    for (; j >= 0 && j < size; j += step) {
      if (CanSelectSpot(spots[j])) {
        foundSection = section;
        return spots[j];
      }
    }
  }
  CVLog::LogError(PTDLogType::Clubhouse, "Can't find an item spot to select");
  return {};
}

// Rejects a null spot and one without an entity, so a spot that the search returns can be used
// without testing either again.
bool ItemSwapMenuManager::CanSelectSpot(const Ref<ItemSpotView>& spotView) const {
  return spotView && spotView->Entity() != nullptr;
}

}  // namespace Plumtide::Scenes::Clubhouse

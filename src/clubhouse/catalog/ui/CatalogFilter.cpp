/*
 * Decides which carousel entries are shown, through a row of toggle buttons that must all accept
 * an entry. Applying the groups first asks each button whether it is available, then wires its
 * click and sets its start value. A click flips one button and raises ItemSelected, after which
 * CheckAllFilters gives the new answer for an entry. Type buttons also keep the collections of
 * their types, to mark themselves while they are off and something new is waiting.
 */
#include "clubhouse/catalog/ui/CatalogFilter.h"

#include <algorithm>

#include "clubhouse/ClubhouseSignals.h"
#include "clubhouse/catalog/ui/CatalogCarouselItem.h"
#include "clubhouse/hud/ViewedNewNotificationsData.h"
#include "framework/config/user/ObjectUserConfig.h"
#include "framework/core/signals/SignalBus.h"

using Plumtide::Scenes::Clubhouse::Signals::ViewedCatalogCollectionsChanged;

namespace Plumtide::Scenes::Clubhouse {

using Services::Clubhouse::Catalog::Proxy::CatalogBooks;
using Services::Clubhouse::Catalog::Proxy::CatalogPageCollection;

void CatalogBaseFilterItem::SetActive(bool active) {
  _isActive = active;
  _animator->SetBool("selected", active);
}

// _isActive holds the state and the animator only mirrors it, so the animator is set from it again
// whenever the button is enabled.
void CatalogBaseFilterItem::OnEnable() { _animator->SetBool("selected", _isActive); }

// By type.

void CatalogTypeFilterItem::Awake() {
  _signalSubscriber->Subscribe(this, &CatalogTypeFilterItem::OnViewedCollectionsChanged);
}

// A collection without a section config belongs to no type, so no type button filters or marks it.
bool CatalogTypeFilterItem::IsOfMyTypes(const CatalogPageCollection& collection) const {
  return collection.CatalogClientSectionConfig &&
         std::ranges::count(*_catalogTypes, collection.CatalogClientSectionConfig->CatalogType) > 0;
}

void CatalogTypeFilterItem::SetActive(bool active) {
  CatalogBaseFilterItem::SetActive(active);
  // Must follow the base call, since the marker depends on the new IsActive value.
  RefreshMarker();
}

// More than a query: it rebuilds the list that the marker reads and renews the subscriptions to
// unlock changes, so a repeated call does not collect the same collections twice. It has to run
// before RefreshMarker can find anything.
bool CatalogTypeFilterItem::IsAvailable(const CatalogBooks& groups) {
  _affectedPageCollections.clear();
  _catalogSubscriptions.Renew();
  for (const auto& [id, group] : groups) {
    for (const auto& collection : group->Collections) {
      if (!IsOfMyTypes(*collection)) continue;
      _affectedPageCollections.push_back(collection);
      collection->CatalogCollectionEntity->IsUnlocked().Changed().Subscribe(_catalogSubscriptions,
                                                                            [this](bool) { RefreshMarker(); });
    }
  }
  for (const auto& [id, group] : groups) {
    const bool listsMine = std::ranges::any_of(group->CatalogGroup->CatalogConfigs, [this](const auto& config) {
      return std::ranges::count(*_catalogTypes, config->CatalogType) > 0;
    });
    if (!listsMine) continue;
    // The first group that lists one of these types settles the answer, and later groups are not
    // looked at. The button is available if that group has at least one unlocked collection of its
    // types.
    return std::ranges::any_of(group->Collections, [this](const auto& collection) {
      return IsOfMyTypes(*collection) && *collection->CatalogCollectionEntity->IsUnlocked();
    });
  }
  return false;
}

bool CatalogTypeFilterItem::CheckFilter(const CatalogCarouselItem& entry) const {
  // Placeholders and collections of other types pass, because each button judges only its own
  // types and the row joins the answers with "and". A hidden button keeps its types out even while
  // it is on.
  if (!entry.Data() || !IsOfMyTypes(*entry.Data())) return true;
  return IsActive() && GetNode().IsActiveSelf();
}

// A collection counts as new when it is unlocked, not completed and not yet viewed. leftOut treats
// one id as viewed even if the saved ids do not hold it yet, as when its viewed signal has just
// come in.
void CatalogTypeFilterItem::RefreshMarker(std::int64_t leftOut) {
  const auto& viewed = _viewedNotifications->Data().ViewedCollectionIds;
  const bool marked = !IsActive() && std::ranges::any_of(_affectedPageCollections, [&](const auto& collection) {
    const auto& entity = *collection->CatalogCollectionEntity;
    const auto id = entity.CollectionCollectionData.Id;
    return id != leftOut && *entity.IsUnlocked() && !*entity.IsCompleted() && !viewed.contains(id);
  });
  _newCatalogEffectContainer->SetActive(marked);
}

void CatalogTypeFilterItem::OnViewedCollectionsChanged(const ViewedCatalogCollectionsChanged& signal) {
  const auto affected = std::ranges::find_if(_affectedPageCollections, [&](const auto& collection) {
    return collection->CatalogCollectionEntity == signal.ViewedCatalogEntity;
  });
  if (affected != _affectedPageCollections.end()) {
    RefreshMarker((*affected)->CatalogCollectionEntity->CollectionCollectionData.Id);
  }
}

// Completed.

bool CatalogCompletedFilterItem::CheckFilter(const CatalogCarouselItem& entry) const {
  // Uncompleted entries and placeholders pass whatever the button's state; only completed ones
  // need it on.
  return !entry.Data() || !*entry.Data()->CatalogCollectionEntity->IsCompleted() || IsActive();
}

// The row.

void CatalogFilter::OnModelApplied(const CatalogGroups& /*groups*/) {
  // Availability comes first because it fills the collections that SetStartValue's marker refresh
  // reads. Applying new groups also puts each button back to its start value, dropping the
  // player's toggles.
  SetAvailableActive();
  for (std::size_t i = 0; i < _selectorItems->size(); ++i) {
    const auto& item = (*_selectorItems)[i];
    item->GetButton()->Clicked.Subscribe(ModelSubscriptions, [this, i] { OnButtonClicked(i); });
    item->SetStartValue();
  }
}

void CatalogFilter::SetAvailableActive() {
  if (!Model) return;
  for (const auto& item : *_selectorItems) item->GetNode().SetActive(item->IsAvailable(*Model));
}

void CatalogFilter::OnButtonClicked(std::size_t index) {
  const Ref<CatalogBaseFilterItem> item = (*_selectorItems)[index];
  bool active = !item->IsActive();
  if (!active && dynamic_cast<CatalogTypeFilterItem*>(item.Get()) != nullptr) {
    // The clicked button is still on here, so it is counted too. With two shown types on the count
    // is 2 and one may go off; with one on the count is 1 and the click does nothing. The
    // completed button skips this test.
    const auto shownTypeButtons = std::ranges::count_if(*_selectorItems, [](const auto& other) {
      return dynamic_cast<CatalogTypeFilterItem*>(other.Get()) != nullptr && other->IsActive() &&
             other->GetNode().IsActiveSelf();
    });
    // The last type that is on stays on, so that the carousel never goes empty.
    if (shownTypeButtons < 2) return;
  }
  // The state changes before the event, so listeners that call CheckAllFilters already get the new
  // answer.
  item->SetActive(active);
  ItemSelected.Raise(item);
}

bool CatalogFilter::CheckAllFilters(const CatalogCarouselItem& entry) const {
  return std::ranges::all_of(*_selectorItems, [&](const auto& item) { return item->CheckFilter(entry); });
}

bool CatalogFilter::LetThrough(const CatalogCarouselItem& entry) {
  for (const auto& item : *_selectorItems) {
    // Only switches buttons on, and only shown ones that refuse the entry, without raising
    // ItemSelected. An entry refused by a hidden button therefore stays out, and the result is
    // false.
    if (!item->CheckFilter(entry) && !item->IsActive() && item->GetNode().IsActiveSelf()) item->SetActive(true);
  }
  return CheckAllFilters(entry);
}

}  // namespace Plumtide::Scenes::Clubhouse

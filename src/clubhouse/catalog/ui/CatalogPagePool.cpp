/*
 * Fills catalog pages with items and lends out page components for reuse. The pool sorts the pages
 * under its groups by item count and variation, and hands out one that fits the page data. An
 * applied page gives each place an item model or empties it, and forwards the places' tap and
 * purchase events. A borrowed page has to come back through ReturnPageComponent before it can be
 * lent again.
 */
#include "clubhouse/catalog/ui/CatalogPagePool.h"

#include <algorithm>

namespace Plumtide::Scenes::Clubhouse {

using Services::Clubhouse::Catalog::Proxy::CatalogPageData;

void CatalogPageComponent::Awake() {
  for (const Ref<CatalogItemComponent>& item : *_itemComponents) {
    item->ItemBuyClicked.Subscribe(this, [this](const Ref<CatalogItemComponent>& component, const auto& callback) {
      BuyItemClicked.Raise(component, callback);
    });
    item->ItemClicked.Subscribe(this, [this](Ref<CatalogItemComponent> component) { ItemClicked.Raise(component); });
  }
}

void CatalogPageComponent::OnModelApplied(const std::shared_ptr<CatalogPageData>& page) {
  for (int i = 0; i < ItemCount(); ++i) {
    const Ref<CatalogItemComponent>& place = (*_itemComponents)[i];
    // The bounds are tested before Items is read. On a page with 6 places and 4 used items, places
    // 4 and 5 are emptied, as is any place whose item is null.
    if (i >= page->UsedItemCount || i >= page->TotalPageItemCount() || !page->Items[i]) {
      place->ApplyModel(nullptr);
      continue;
    }
    const auto& item = page->Items[i];
    // The model is kept in the page data by bundle id, so SessionCompleted survives when the page
    // is left and shown again. A first lookup inserts null, which the next line fills.
    auto& cached = page->ItemComponentEntities[item->CatalogItemData.BundleId];
    if (!cached) cached = std::make_shared<CatalogItemComponentModel>(item);
    place->ApplyModel(cached);
  }
}

void CatalogPageComponent::OnNullModel() {
  for (const Ref<CatalogItemComponent>& place : *_itemComponents) place->ApplyModel(nullptr);
}

void CatalogPagePool::Awake() {
  for (const Ref<Node>& group : *_pageGroups) {
    const auto pages = group->GetComponentsInChildren<CatalogPageComponent>();
    if (pages.empty()) continue;
    // The first page's item count stands for the whole group. Each further group with the same
    // count becomes the next variation: the first gets index 0, the second 1.
    auto& pools = _pagePoolsMap[pages.front()->ItemCount()];
    Pool& pool = pools.emplace_back();
    for (const Ref<CatalogPageComponent>& page : pages) {
      page->VariationIndex = static_cast<int>(pools.size()) - 1;
      page->GetNode().SetActive(false);
      pool.push_back(page);
    }
  }
}

Ref<CatalogPageComponent> CatalogPagePool::GetPageComponent(const CatalogPageData& page) {
  const auto found = _pagePoolsMap.find(page.TotalPageItemCount());
  if (found == _pagePoolsMap.end() || found->second.empty()) return nullptr;
  auto& pools = found->second;
  const auto count = static_cast<int>(pools.size());
  // Wraps any variation into the existing ones, negative too, since % keeps the sign in C++. With
  // 3 pools, 7 gives 1, and -1 gives (-1 + 3) % 3 = 2.
  Pool& pool = pools[((page.VariationIndex() % count) + count) % count];
  // References that have become null are dropped first, so that front() is a live page.
  std::erase(pool, nullptr);
  if (pool.empty()) return nullptr;
  const Ref<CatalogPageComponent> component = pool.front();
  pool.pop_front();
  // The page is not activated here; that is left to the caller, as is handling null when no page
  // fits or all are lent out.
  return component;
}

void CatalogPagePool::ReturnPageComponent(const Ref<CatalogPageComponent>& component) {
  if (!component) return;
  component->GetNode().SetActive(false);
  const auto found = _pagePoolsMap.find(component->ItemCount());
  if (found == _pagePoolsMap.end() || component->VariationIndex >= static_cast<int>(found->second.size())) return;
  Pool& pool = found->second[component->VariationIndex];
  // Returning a page twice must not list it twice, or two borrowers could get the same component.
  if (std::ranges::count(pool, component) == 0) pool.push_back(component);
}

}  // namespace Plumtide::Scenes::Clubhouse

#include "clubhouse/catalog/ui/CatalogPagePool.h"

#include <algorithm>

#include "framework/core/logging/CVLog.h"
#include "framework/core/logging/PTDLogType.h"

namespace Plumtide::Scenes::Clubhouse {

using Services::Clubhouse::Catalog::CatalogPageData;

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
    if (i >= page->UsedItemCount || i >= page->TotalPageItemCount() || !page->Items[i]) {
      place->ApplyModel(nullptr);
      continue;
    }
    const auto& item = page->Items[i];
    auto& cached = page->ItemComponentEntities[item->CatalogItemData.BundleId];
    if (!cached) cached = std::make_shared<CatalogItemComponentModel>(item);
    place->ApplyModel(cached);
  }
}

void CatalogPageComponent::OnNullModel() {
  for (const Ref<CatalogItemComponent>& place : *_itemComponents) place->ApplyModel(nullptr);
}

void CatalogPagePool::Awake() {
  for (const CatalogPageComponentGroup& group : *_pageGroups)
    _pagePoolsMap[group.ItemCount].push_back({.Group = group});
}

void CatalogPagePool::MakeCopy(Pool& pool, int variationIndex) {
  auto& made = pool.Group.PageComponents;
  std::erase(made, nullptr);
  if (static_cast<int>(made.size()) >= pool.Group.Copies) return;
  const Ref<Node> node = pool.Group.Page.Instantiate(&GetNode());
  const Ref<CatalogPageComponent> page = node->GetComponent<CatalogPageComponent>();
  if (!page || page->ItemCount() != pool.Group.ItemCount) {
    CVLog::LogError(PTDLogType::Catalog, "The template {0} is no catalog page of {1} places", pool.Group.Page.Name(),
                    pool.Group.ItemCount);
    node->Destroy();
    return;
  }
  page->VariationIndex = variationIndex;
  node->SetActive(false);
  made.push_back(page);
  pool.Free.push_back(page);
}

Ref<CatalogPageComponent> CatalogPagePool::GetPageComponent(const CatalogPageData& page) {
  const auto found = _pagePoolsMap.find(page.TotalPageItemCount());
  if (found == _pagePoolsMap.end() || found->second.empty()) return nullptr;
  auto& pools = found->second;
  const auto count = static_cast<int>(pools.size());
  const int variationIndex = ((page.VariationIndex() % count) + count) % count;
  Pool& pool = pools[variationIndex];
  std::erase(pool.Free, nullptr);
  if (pool.Free.empty()) MakeCopy(pool, variationIndex);
  if (pool.Free.empty()) return nullptr;
  const Ref<CatalogPageComponent> component = pool.Free.front();
  pool.Free.pop_front();
  return component;
}

void CatalogPagePool::ReturnPageComponent(const Ref<CatalogPageComponent>& component) {
  if (!component) return;
  component->GetNode().SetActive(false);
  const auto found = _pagePoolsMap.find(component->ItemCount());
  if (found == _pagePoolsMap.end() || component->VariationIndex >= static_cast<int>(found->second.size())) return;
  auto& free = found->second[component->VariationIndex].Free;
  if (std::ranges::count(free, component) == 0) free.push_back(component);
}

}  // namespace Plumtide::Scenes::Clubhouse

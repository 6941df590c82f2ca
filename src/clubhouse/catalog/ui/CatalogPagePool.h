#pragma once

// The catalog's pages: a fixed stock of page layouts, made with the pop-up, which the books borrow for the pages that
// they show and give back.

#include <deque>
#include <map>

#include "clubhouse/catalog/CatalogPages.h"
#include "clubhouse/catalog/ui/CatalogItemComponent.h"

namespace Plumtide::Scenes::Clubhouse {

class CatalogPageComponent final : public Engine::Components::UI::ComponentView<
                                       std::shared_ptr<Services::Clubhouse::Catalog::Proxy::CatalogPageData>> {
 public:
  const std::shared_ptr<Services::Clubhouse::Catalog::Proxy::CatalogPageData>& Data() const { return Model; }
  const std::vector<Ref<CatalogItemComponent>>& ItemComponents() const { return *_itemComponents; }
  int ItemCount() const { return static_cast<int>(_itemComponents->size()); }

  /// Set by the pool: the page's layout among those of its number of items.
  int VariationIndex = 0;

  Event<Ref<CatalogItemComponent>, CatalogItemComponent::BoughtCallback> BuyItemClicked;
  Event<Ref<CatalogItemComponent>> ItemClicked;

 private:
  void Awake() override;
  void OnModelApplied(const std::shared_ptr<Services::Clubhouse::Catalog::Proxy::CatalogPageData>& page) override;
  void OnNullModel() override;

  WiredList<CatalogItemComponent> _itemComponents{this, "itemComponents"};
};

/// One layout, in as many copies as a book may show at once.
struct CatalogPageComponentGroup {
  int ItemCount = 0;
  std::vector<Ref<CatalogPageComponent>> PageComponents;
};

class CatalogPagePool final : public Component {
 public:
  /// None if there is no layout for the page's number of items, or no free copy of it.
  Ref<CatalogPageComponent> GetPageComponent(const Services::Clubhouse::Catalog::Proxy::CatalogPageData& page);
  void ReturnPageComponent(const Ref<CatalogPageComponent>& component);

 private:
  using Pool = std::deque<Ref<CatalogPageComponent>>;

  void Awake() override;

  /// Each list holds the pages of one layout, in the order of the template.
  WiredList<Node> _pageGroups{this, "pageGroups"};
  std::map<int, std::vector<Pool>> _pagePoolsMap;
};

}  // namespace Plumtide::Scenes::Clubhouse

#pragma once

// The catalog's pages: a fixed stock of page layouts, which the books borrow for the pages that they show and give
// back. A copy of a layout is made the first time that a book needs one and none is free, up to the stock's number,
// and kept from then on: most players open few books, and a copy of a layout weighs as much as its items.

#include <deque>
#include <map>

#include "clubhouse/catalog/CatalogPages.h"
#include "clubhouse/catalog/ui/CatalogItemComponent.h"
#include "platform/assets/Template.h"

namespace Plumtide::Scenes::Clubhouse {

class CatalogPageComponent final
    : public Engine::Components::UI::ComponentView<std::shared_ptr<Services::Clubhouse::Catalog::CatalogPageData>> {
 public:
  const std::shared_ptr<Services::Clubhouse::Catalog::CatalogPageData>& Data() const { return Model; }
  const std::vector<Ref<CatalogItemComponent>>& ItemComponents() const { return *_itemComponents; }
  int ItemCount() const { return static_cast<int>(_itemComponents->size()); }

  /// Set by the pool: the page's layout among those of its number of items.
  int VariationIndex = 0;

  Event<Ref<CatalogItemComponent>, CatalogItemComponent::BoughtCallback> BuyItemClicked;
  Event<Ref<CatalogItemComponent>> ItemClicked;

 private:
  void Awake() override;
  void OnModelApplied(const std::shared_ptr<Services::Clubhouse::Catalog::CatalogPageData>& page) override;
  void OnNullModel() override;

  WiredList<CatalogItemComponent> _itemComponents{this, "itemComponents"};
};

/// One layout, in as many copies as a book may show at once.
struct CatalogPageComponentGroup {
  DESCRIBE(CatalogPageComponentGroup, (), (ItemCount, Page, Copies))

  int ItemCount = 0;
  /// What a copy is made from.
  Template Page;
  int Copies = 0;
  /// The copies made so far.
  std::vector<Ref<CatalogPageComponent>> PageComponents;
};

class CatalogPagePool final : public Component {
 public:
  /// None if there is no layout for the page's number of items, or if every copy of it is out.
  Ref<CatalogPageComponent> GetPageComponent(const Services::Clubhouse::Catalog::CatalogPageData& page);
  void ReturnPageComponent(const Ref<CatalogPageComponent>& component);

 private:
  /// A layout and its free copies, oldest first.
  struct Pool {
    CatalogPageComponentGroup Group;
    std::deque<Ref<CatalogPageComponent>> Free;
  };

  void Awake() override;
  /// Adds a new copy to the free ones, unless the layout has all its copies already.
  void MakeCopy(Pool& pool, int variationIndex);

  /// The layouts, in the order of the template.
  Wired<std::vector<CatalogPageComponentGroup>> _pageGroups{this, "pageGroups"};
  std::map<int, std::vector<Pool>> _pagePoolsMap;
};

}  // namespace Plumtide::Scenes::Clubhouse

/*
 * Answers the catalog's list questions by walking the graph anew at each call. Share turns a
 * node's raw child pointers into shared ones, ChildrenOfKind keeps those of one class, and Sorted
 * orders them by weight, except for a root's categories. Nothing is cached, so a list does not
 * follow later changes of the graph.
 */
#include "shop/catalog/domain/ShopEntities.h"

#include <algorithm>

namespace CV::Framework::Shop::Data::Entities {
namespace {

template <class T>
EntityList<T> ChildrenOfKind(const ShopEntity& parent) {
  EntityList<T> children;
  for (const auto& child : parent.Children()) {
    if (auto typed = std::dynamic_pointer_cast<T>(child)) children.push_back(std::move(typed));
  }
  return children;
}

template <class T>
EntityList<T> Sorted(EntityList<T> entities) {
  // Stable, so children of equal weight keep their order: weights 2, 1, 1 for A, B, C give B, C,
  // A.
  std::ranges::stable_sort(entities, {}, [](const auto& entity) { return entity->SortWeight; });
  return entities;
}

/// `path` leads to the bundle, and keeps a bundle that contains itself from being opened again.
void GatherItems(const Bundle& bundle, std::vector<const Bundle*>& path, EntityList<Item>& items) {
  // Only the bundles now open are on the path, so a loop is cut, but a bundle reached by two
  // branches gives its items twice.
  if (std::ranges::count(path, &bundle) > 0) return;
  path.push_back(&bundle);
  std::ranges::copy(ChildrenOfKind<Item>(bundle), std::back_inserter(items));
  for (const auto& inner : ChildrenOfKind<Bundle>(bundle)) GatherItems(*inner, path, items);
  path.pop_back();
}

}  // namespace

EntityList<ShopEntity> ShopEntity::Share(const std::vector<ShopEntity*>& entities) const {
  const std::shared_ptr<ShopGraph> graph = _graph.lock();
  EntityList<ShopEntity> shared;
  // The aliasing constructor: the pointer counts as an owner of the graph while it points at the
  // node, so it never deletes the node by itself.
  for (ShopEntity* entity : entities) shared.emplace_back(graph, entity);
  return shared;
}

EntityList<Item> Price::Items() const { return Sorted(ChildrenOfKind<Item>(*this)); }
EntityList<Requirement> Price::Requirements() const { return Sorted(ChildrenOfKind<Requirement>(*this)); }

EntityList<Item> Bundle::Items() const {
  std::vector<const Bundle*> path;
  EntityList<Item> items;
  GatherItems(*this, path, items);
  return Sorted(std::move(items));
}

EntityList<Price> Bundle::Prices() const {
  EntityList<Price> prices = ChildrenOfKind<Price>(*this);
  // What a price that takes less than nothing would really cost cannot be known, so it is not offered.
  std::erase_if(prices, [](const auto& price) {
    // One negative item drops the whole price, while an amount of zero passes.
    return std::ranges::any_of(price->Items(), [](const auto& item) { return item->Amount < 0; });
  });
  return Sorted(std::move(prices));
}

Inventory::BundleContent Bundle::Content() const {
  Inventory::BundleContent content;
  for (const auto& item : Items()) content.Items.push_back(*item);
  return content;
}

EntityList<Bundle> Category::Bundles() const { return Sorted(ChildrenOfKind<Bundle>(*this)); }
EntityList<Category> Category::Subcategories() const { return Sorted(ChildrenOfKind<Category>(*this)); }
EntityList<Category> Root::Categories() const { return ChildrenOfKind<Category>(*this); }

}  // namespace CV::Framework::Shop::Data::Entities

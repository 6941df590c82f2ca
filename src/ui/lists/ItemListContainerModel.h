#pragma once

#include <algorithm>
#include <memory>
#include <ranges>
#include <string>

#include "framework/core/Namespaces.h"
#include "platform/reactive/ReactiveDictionary.h"

namespace CV::Framework::UI::ItemListContainer {

class IItemModel {
 public:
  virtual ~IItemModel() = default;
  virtual std::string GetId() const = 0;
};

/// The items of one section of a page, by id and in the order in which they are shown.
template <class TItemModel>
class ItemListContainerModel : public Object {
 public:
  using Item = std::shared_ptr<TItemModel>;

  /// Adds or replaces, as does UpdateListElement.
  void AddToList(std::string itemId, Item item) { ItemList.Set(std::move(itemId), std::move(item)); }
  void UpdateListElement(std::string itemId, Item item) { ItemList.Set(std::move(itemId), std::move(item)); }
  void RemoveFromList(const std::string& itemId) { ItemList.Remove(itemId); }

  /// Removes the items one by one, the last first.
  void Clear() {
    const auto ids = ItemList.Keys();
    for (const std::string& id : ids | std::views::reverse) ItemList.Remove(id);
    ItemList.Clear();
  }

  /// Takes a "less than" of two items. Every item gets a new view.
  template <class Less>
  void SortItems(Less less) {
    std::vector<Item> items = ItemList.Values();
    std::ranges::stable_sort(items, [&](const Item& left, const Item& right) { return less(*left, *right); });
    Clear();
    for (const Item& item : items) AddToList(item->GetId(), item);
  }

  ReactiveDictionary<std::string, Item> ItemList;
};

}  // namespace CV::Framework::UI::ItemListContainer

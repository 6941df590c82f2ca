/*
 * Keeps the models in _data side by side with the row heights that VirtualList lays out, so that
 * one index means the same row in both. A change does its checks and height lookups first, then
 * calls ResetState to hand the views back, then alters models and heights together and has the
 * content size worked out again. VirtualList calls Acquire and Release as rows near or leave the
 * viewport, and these borrow views from the storage and return them. Init must run first, since
 * rows start with the template heights measured there.
 */
#pragma once

#include <algorithm>
#include <stdexcept>

#include "ui/lists/ListItemView.h"
#include "ui/lists/VirtualList.h"

namespace CV::Framework::UI::VirtualList {

/// A list of any length whose rows borrow their views from a storage while they are near the viewport.
///
/// A change that throws, for an index outside the list or a class of model without a template, changes nothing.
template <class TItemModel, class TItemView>
class ListController : public VirtualList {
 public:
  using Item = std::shared_ptr<TItemModel>;
  using Storage = IDynamicStorage<TItemView, TItemModel>;

  const std::vector<Item>& Data() const { return _data; }

  /// Comes before the first row.
  void Init(std::shared_ptr<Storage> dynamicStorage) {
    _itemDynamicStorage = std::move(dynamicStorage);
    const ItemTemplates templates = _itemDynamicStorage->GetItemsTransforms();
    // The templates are borrowed just to be measured, and go back right after the loop.
    for (const auto& [type, node] : templates) _defaultItemHeights[type] = node->Size().Y;
    _itemDynamicStorage->PutItemsTransforms(templates);
    OnInit();
  }

  /// An update keeps the sticky row's index, and the measured heights of the models that stay. The rows get their
  /// views at the next late update.
  void Fill(std::vector<Item> data, bool update = false) {
    std::map<Item, float> measured;
    // Heights follow the model's pointer, not its content. If A was measured at 288 and the new
    // data is A and C, A keeps 288 while C starts at the default of its class, such as 144.
    for (std::size_t i = 0; update && i < _data.size(); ++i) measured[_data[i]] = Heights()[i];
    std::vector<float> heights;
    for (const Item& item : data) heights.push_back(measured.contains(item) ? measured[item] : DefaultHeightOf(*item));

    ResetState();
    if (!update) SetStickyItem(NoRow);
    _data = std::move(data);
    Heights() = std::move(heights);
    CalculateContentSize();
  }

  void AddItem(Item item) { InsertItem(static_cast<int>(_data.size()), std::move(item)); }

  void InsertItem(int index, Item item) {
    if (index < 0 || index > std::ssize(_data)) throw std::out_of_range("The list has no such place");
    // Looked up before ResetState, so that a class without a template throws while the rows still
    // have their views.
    const float height = DefaultHeightOf(*item);
    ResetState();
    _data.insert(_data.begin() + index, std::move(item));
    Heights().insert(Heights().begin() + index, height);
    Refresh();
  }

  // A model that is not in the list gives NoRow, which RemoveAt refuses by throwing. Of a model
  // held twice, just the first row goes.
  void RemoveItem(const Item& item) { RemoveAt(IndexOf(item)); }

  void RemoveAt(int index) {
    if (index < 0 || index >= std::ssize(_data)) throw std::out_of_range("The list has no such row");
    ResetState();
    Erase(index);
    Refresh();
  }

  template <class Predicate>
  void RemoveAll(Predicate match) {
    ResetState();
    // From the end, so that an erased row shifts just the rows already tested.
    for (int index = static_cast<int>(_data.size()) - 1; index >= 0; --index) {
      if (match(*_data[index])) Erase(index);
    }
    Refresh();
  }

  /// For a model that has changed in place.
  void NotifyUpdate(const Item& item) {
    for (int index = 0; index < std::ssize(_data); ++index) {
      if (_data[index] == item) NotifyUpdate(index);
    }
  }

  void NotifyUpdate(int index) {
    if (const Ref<Node> node = NodeAt(index)) node->GetComponent<TItemView>()->Init(_data[index]);
  }

  using VirtualList::ScrollToItem;
  using VirtualList::SetStickyItem;

  void SetStickyItem(const Item& item) {
    if (const int index = IndexOf(item); index != NoRow) SetStickyItem(index);
  }

  void ScrollToItem(const Item& item, Vector2 position, RectOffset padding = {}) {
    if (const int index = IndexOf(item); index != NoRow) ScrollToItem(index, position, padding);
  }

 protected:
  virtual void OnInit() {}
  virtual void OnItemBecomeVisible(TItemView&) {}
  virtual void OnItemBecomeInvisible(TItemView&) {}

 private:
  Node& Acquire(int index, Node& parent) final {
    TItemView& view = *_itemDynamicStorage->Get(*_data[index]);
    view.GetNode().SetParent(parent);
    view.Init(_data[index]);
    OnItemBecomeVisible(view);
    return view.GetNode();
  }

  void Release(Node& node) final {
    const Ref<TItemView> view = node.GetComponent<TItemView>();
    OnItemBecomeInvisible(*view);
    _itemDynamicStorage->Put(view);
  }

  // For a polymorphic model the key is the object's own class, so a subclass needs a template of
  // its own.
  float DefaultHeightOf(const TItemModel& model) const { return _defaultItemHeights.at(typeid(model)); }

  int IndexOf(const Item& item) const {
    const auto found = std::ranges::find(_data, item);
    return found == _data.end() ? NoRow : static_cast<int>(found - _data.begin());
  }

  void Erase(int index) {
    _data.erase(_data.begin() + index);
    Heights().erase(Heights().begin() + index);
  }

  void Refresh() {
    // The tops come first, as UpdateVisibleItems picks the rows by them.
    CalculateContentSize();
    UpdateVisibleItems();
  }

  std::vector<Item> _data;
  std::map<std::type_index, float> _defaultItemHeights;
  std::shared_ptr<Storage> _itemDynamicStorage;
};

}  // namespace CV::Framework::UI::VirtualList

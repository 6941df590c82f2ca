/*
 * Keeps a node per item id, with an optional title above and fixed elements below. Nodes arrive
 * asynchronously, so AddItem records an entry first and checks on arrival that it still stands.
 */
#include "ui/lists/ItemListContainerView.h"

#include "framework/assets/ComponentFactory.h"
#include "platform/core/OrderedMap.h"

namespace CV::Framework::UI::ItemListContainer {

// A section that hides while empty can get its title with the first item instead, through
// _autoAddTitle.
void ItemListContainerViewBase::OnModelSet() {
  if (!*_autoDisableWhenEmpty) AddTitle();
}

Task<> ItemListContainerViewBase::AddItem(std::string id) {
  // Happens once in the view's life, even if the list empties and fills again.
  if (!std::exchange(_adjusted, true)) {
    if (*_autoAddTitle) AddTitle();
    if (*_autoAddEmptySpace) AddEmptySpace();
  }

  const int serial = ++_lastSerial;
  _items[id] = {serial};
  const Ref<Node> view = co_await _componentFactory->Create<Node>(ItemBlueprintPath(), &GetNode());
  if (!view) co_return;

  Entry* entry = Find(_items, id);
  // If an id is added as serial 1, removed and added again as serial 2, the first node finds 2 in
  // the entry and destroys itself.
  if (entry == nullptr || entry->Serial != serial) {
    view->SetActive(false);
    co_return view->Destroy();
  }
  entry->View = view;
  InitItemView(id, *view);
  ReorderElements();
  DisableIfEmpty();
}

void ItemListContainerViewBase::RemoveItem(const std::string& id) {
  if (const Ref<Node> view = NodeOf(id)) view->Destroy();
  // Also drops an entry whose node is still loading, which AddItem then discards.
  _items.erase(id);
  DisableIfEmpty();
}

// A view that is still on its way takes the item as it is when it arrives.
void ItemListContainerViewBase::UpdateItem(const std::string& id) {
  if (const Ref<Node> view = NodeOf(id)) InitItemView(id, *view);
}

Ref<Node> ItemListContainerViewBase::NodeOf(const std::string& id) const {
  const Entry* entry = Find(_items, id);
  return entry != nullptr ? entry->View : nullptr;
}

void ItemListContainerViewBase::ClearFilter() {
  for (const auto& [id, entry] : _items) {
    if (entry.View) entry.View->SetActive(true);
  }
}

Task<> ItemListContainerViewBase::AddTitle() {
  // The flag is set before the await, so a second call during the load adds no second title.
  if (TitleBlueprintPath().empty() || std::exchange(_hasTitle, true)) co_return;
  const Ref<ItemTitle> title = co_await _componentFactory->Create<ItemTitle>(TitleBlueprintPath(), &GetNode());
  title->GetNode().SetAsFirstSibling();
  title->SetTitleText(*_containerName);
}

Task<> ItemListContainerViewBase::AddEmptySpace() {
  if (EmptySpaceBlueprintPath().empty()) co_return;
  const Ref<Node> space = co_await _componentFactory->Create(EmptySpaceBlueprintPath(), &GetNode());
  (*_bottomElements).insert(_bottomElements->begin(), space);
  ReorderElements();
}

void ItemListContainerViewBase::ReorderElements() {
  // Going front to back keeps the elements' own order. The empty space is first in the list, so it
  // follows the items directly.
  for (const Ref<Node>& element : *_bottomElements) element->SetAsLastSibling();
}

void ItemListContainerViewBase::DisableIfEmpty() {
  if (*_autoDisableWhenEmpty) SetActive(HasItems());
}

}  // namespace CV::Framework::UI::ItemListContainer

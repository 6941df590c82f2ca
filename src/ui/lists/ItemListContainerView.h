#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/Wired.h"
#include "ui/lists/ItemListContainerModel.h"

namespace CV::Framework::AssetsManager {
class IComponentFactory;
}

namespace CV::Framework::UI::ItemListContainer {

class ItemTitle : public Component {
 public:
  virtual void SetTitleText(const std::string& newTitle) = 0;
};

template <class TItemModel>
class ItemView : public Component {
 public:
  /// Comes again whenever the item is replaced.
  virtual void Init(std::shared_ptr<TItemModel> model) = 0;
};

/// The part of an ItemListContainerView that does not depend on its items' classes. Its node is a `Column`.
class ItemListContainerViewBase : public Component {
 public:
  virtual void FilterItems(std::string_view filter) = 0;
  void ClearFilter();

 protected:
  virtual std::string ItemBlueprintPath() const = 0;
  /// Empty for none.
  virtual std::string TitleBlueprintPath() const { return ""; }
  virtual std::string EmptySpaceBlueprintPath() const { return ""; }

  void Awake() override { DisableIfEmpty(); }
  void OnEnable() override { DisableIfEmpty(); }

  void OnModelSet();
  Task<> AddItem(std::string id);
  void RemoveItem(const std::string& id);
  void UpdateItem(const std::string& id);
  /// None while the item's view is being made.
  Ref<Node> NodeOf(const std::string& id) const;

 private:
  virtual bool HasItems() const = 0;
  /// Gives the view the item that the model holds now.
  virtual void InitItemView(const std::string& id, Node& view) = 0;

  Task<> AddTitle();
  Task<> AddEmptySpace();
  void ReorderElements();
  void DisableIfEmpty();

  Inject<AssetsManager::IComponentFactory> _componentFactory;
  Wired<bool> _autoDisableWhenEmpty{this, "autoDisableWhenEmpty", false};
  /// The children that stay below the items.
  WiredList<Node> _bottomElements{this, "bottomElements", {}};
  Wired<std::string> _containerName{this, "containerName", ""};
  Wired<bool> _autoAddTitle{this, "autoAddTitle", true};
  Wired<bool> _autoAddEmptySpace{this, "autoAddEmptySpace", true};

  struct Entry {
    /// Tells this entry from an earlier one of the same id, whose view may still be on its way.
    int Serial = 0;
    Ref<Node> View;
  };

  std::map<std::string, Entry> _items;
  int _lastSerial = 0;
  bool _hasTitle = false;
  bool _adjusted = false;
};

/// A titled section with one view for each item of its model. For long lists, see ListController.
template <class TItemModel, class TItemView>
class ItemListContainerView : public ItemListContainerViewBase {
 public:
  /// Items that the model holds already are not shown.
  void Init(std::shared_ptr<ItemListContainerModel<TItemModel>> model) {
    Model = std::move(model);
    using List = decltype(Model->ItemList);
    Model->ItemList.Added.Subscribe(this, [this](const typename List::Change& added) { AddItem(added.Key); });
    Model->ItemList.Removed.Subscribe(this, [this](const typename List::Change& removed) { RemoveItem(removed.Key); });
    Model->ItemList.Replaced.Subscribe(this, [this](const typename List::Replacement& item) { UpdateItem(item.Key); });
    OnModelSet();
  }

  template <class Less>
  void SortItem(Less less) {
    Model->SortItems(less);
  }

 protected:
  Ref<TItemView> ViewOf(const std::string& id) const {
    const Ref<Node> node = NodeOf(id);
    return node ? node->GetComponent<TItemView>() : nullptr;
  }

  std::shared_ptr<ItemListContainerModel<TItemModel>> Model;

 private:
  bool HasItems() const final { return Model && !Model->ItemList.IsEmpty(); }

  void InitItemView(const std::string& id, Node& view) final {
    view.GetComponent<ItemView<TItemModel>>()->Init(Model->ItemList.At(id));
  }
};

}  // namespace CV::Framework::UI::ItemListContainer

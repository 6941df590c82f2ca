#pragma once

#include <utility>

#include "framework/core/pools/Pool.h"
#include "platform/scene/Component.h"

namespace CV::Framework::Core::Pool {

/// A pool of views, whose nodes are inactive while they are free.
template <class T>
class ComponentExpandablePool : public ExpandablePool<Ref<T>> {
 public:
  /// Makes a view under the given parent, which may be none.
  using ComponentCreatorDelegate = Callback<Ref<T>(Ref<Node>)>;

  explicit ComponentExpandablePool(Callback<Ref<T>()> creator, int preCreation = 0)
      : ExpandablePool<Ref<T>>(std::move(creator)) {
    this->AddNewItems(preCreation);
  }

  ComponentExpandablePool(ComponentCreatorDelegate creator, Ref<Node> parent, int preCreation = 0)
      : ExpandablePool<Ref<T>>(nullptr), _itemParent(std::move(parent)), _itemCreator(std::move(creator)) {
    this->AddNewItems(preCreation);
  }

  void SetParent(Ref<Node> parent) { _itemParent = std::move(parent); }

  using ExpandablePool<Ref<T>>::Get;
  /// Also moves the view under `parent`, where it keeps its place in the world.
  Ref<T> Get(Node& parent) {
    Ref<T> item = Get();
    if (item) item->GetNode().SetParent(parent, Node::Keep::WorldPosition);
    return item;
  }

 protected:
  Ref<T> CreateItem() override {
    return _itemCreator ? _itemCreator(_itemParent) : ExpandablePool<Ref<T>>::CreateItem();
  }

  void OnPut(const Ref<T>& item) override { item->GetNode().SetActive(false); }
  void OnGet(const Ref<T>& item) override { item->GetNode().SetActive(true); }

  void OnClear() override {
    for (const Ref<T>& item : this->Container()) {
      if (item) item->GetNode().Destroy();
    }
  }

 private:
  Ref<Node> _itemParent;
  ComponentCreatorDelegate _itemCreator;
};

}  // namespace CV::Framework::Core::Pool

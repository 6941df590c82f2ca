#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "framework/core/pools/Pool.h"
#include "platform/scene/Wired.h"
#include "platform/widgets/Button.h"

namespace CV::Framework::UI::VirtualList {
using Core::Pool::IPool;

/// The base of a row's view, which is used for one model after another. Its list follows its height.
template <class TItemModel, class TDerived>
class ListItemView : public Component {
 public:
  void Init(std::shared_ptr<TItemModel> model) {
    Model = std::move(model);
    OnInit(*Model);
  }

  std::shared_ptr<TItemModel> Model;
  Event<Ref<TDerived>, Vector2> DimensionsChanged;
  /// If the template has a `clickArea`.
  Event<Ref<TDerived>> Clicked;

 protected:
  virtual void OnInit(TItemModel&) {}

  void Awake() override {
    auto* self = static_cast<TDerived*>(this);
    GetNode().SizeChanged.Subscribe(this, [this, self] { DimensionsChanged.Raise(self, GetNode().SizeDelta()); });
    if (_clickArea) _clickArea->Clicked.Subscribe(this, [this, self] { Clicked.Raise(self); });
  }

 private:
  Wired<Button> _clickArea{this, "clickArea", nullptr};
};

/// A sample row for each class of model.
using ItemTemplates = std::map<std::type_index, Ref<Node>>;

/// Lends a list the views of its rows.
template <class TView, class TModel>
class IDynamicStorage {
 public:
  virtual ~IDynamicStorage() = default;

  virtual Ref<TView> Get(const TModel& model) = 0;
  virtual void Put(Ref<TView> view) = 0;
  virtual ItemTemplates GetItemsTransforms() = 0;
  virtual void PutItemsTransforms(const ItemTemplates& templates) = 0;
};

/// The storage of a list whose rows are all alike.
template <class TView, class TModel>
class PoolWrapper final : public IDynamicStorage<TView, TModel> {
 public:
  explicit PoolWrapper(std::shared_ptr<IPool<Ref<TView>>> pool) : _pool(std::move(pool)) {}

  Ref<TView> Get(const TModel&) override { return _pool->Get(); }
  void Put(Ref<TView> view) override { _pool->Put(view); }
  ItemTemplates GetItemsTransforms() override { return {{typeid(TModel), &_pool->Get()->GetNode()}}; }

  void PutItemsTransforms(const ItemTemplates& templates) override {
    for (const auto& [type, node] : templates) _pool->Put(node->template GetComponent<TView>());
  }

 private:
  std::shared_ptr<IPool<Ref<TView>>> _pool;
};

}  // namespace CV::Framework::UI::VirtualList

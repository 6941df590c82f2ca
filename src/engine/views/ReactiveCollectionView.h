#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/views/ReactiveView.h"
#include "platform/reactive/ReactiveCollection.h"

namespace Plumtide::Engine::Core {

/// Shows a view for each item of a collection. It follows additions, removals and replacements, but neither moves
/// nor a reset.
template <class TModel, class TView>
class ReactiveCollectionView : public ReactiveView<TModel, TView> {
  using Base = ReactiveView<TModel, TView>;
  using Collection = ReactiveCollection<TModel>;

 public:
  /// The first views are asked for one at a time, so they appear in the collection's order.
  void Initialize(const Collection& reactiveCollection, typename Base::CreateViewDelegate createViewDelegate,
                  typename Base::RemoveViewDelegate removeViewDelegate) {
    Base::Initialize(std::move(createViewDelegate), std::move(removeViewDelegate));
    reactiveCollection.Added.Subscribe(this->Disposables, [this](const auto& added) { OnValueAdded(added); });
    reactiveCollection.Removed.Subscribe(this->Disposables, [this](const auto& removed) { OnValueRemoved(removed); });
    reactiveCollection.Replaced.Subscribe(this->Disposables, [this](const auto& change) { OnValueReplaced(change); });
    _waiting = reactiveCollection.Items();
    AddWaitingViews();
  }

 private:
  Task<> AddWaitingViews() {
    while (!_waiting.empty()) {
      TModel model = std::move(_waiting.front());
      _waiting.erase(_waiting.begin());
      co_await this->AddView(std::move(model), nullptr);
    }
  }

  auto FindWaiting(const TModel& model) {
    return std::ranges::find_if(_waiting, [&](const TModel& other) { return AreSameModel(other, model); });
  }

  void OnValueAdded(const typename Collection::Change& added) {
    if (_waiting.empty()) {
      this->AddView(added.Value, nullptr);
    } else {
      _waiting.push_back(added.Value);
    }
  }

  void OnValueRemoved(const typename Collection::Change& removed) {
    if (const auto waiting = FindWaiting(removed.Value); waiting != _waiting.end()) {
      _waiting.erase(waiting);
    } else {
      this->RemoveView(removed.Value);
    }
  }

  void OnValueReplaced(const typename Collection::Replacement& replacement) {
    if (const auto waiting = FindWaiting(replacement.OldValue); waiting != _waiting.end()) {
      *waiting = replacement.NewValue;
    } else {
      this->ReplaceModel(replacement.OldValue, replacement.NewValue);
    }
  }

  /// The first models whose turn has not come yet.
  std::vector<TModel> _waiting;
};

}  // namespace Plumtide::Engine::Core

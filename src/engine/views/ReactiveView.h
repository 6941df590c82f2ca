#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "engine/views/ComponentView.h"
#include "platform/core/EngineLog.h"

namespace Plumtide::Engine::Core {

template <class TModel>
bool AreSameModel(const TModel& a, const TModel& b) {
  return a == b;
}

/// Shared records are the same if they say so themselves, and else only when they are one object.
template <std::equality_comparable Record>
bool AreSameModel(const std::shared_ptr<Record>& a, const std::shared_ptr<Record>& b) {
  return a == b || (a && b && *a == *b);
}

/// Keeps one child view for each model. Its owner says how a view is made and how it is let go.
template <class TModel, class TView>
class ReactiveView : public Component {
 public:
  /// Makes a view under the parent, at once or later.
  using CreateViewDelegate = Callback<void(Ref<Node> parent, Callback<void(Ref<TView>)> onCreated)>;
  using RemoveViewDelegate = Callback<void(Ref<TView>)>;

  struct ShownView {
    TModel Model;
    Ref<TView> View;
  };

  void Initialize(CreateViewDelegate createViewDelegate, RemoveViewDelegate removeViewDelegate) {
    _createViewDelegate = std::move(createViewDelegate);
    _removeViewDelegate = std::move(removeViewDelegate);
  }

  /// Completes when the number of shown views has changed, or the request is no longer open.
  virtual Task<> AddView(TModel model, Ref<Node> parent) {
    PendingCreations.push_back(model);
    if (!parent) parent = _container ? _container.Get() : &GetNode();
    const std::size_t count = Views.size();
    // A view may arrive after this list is gone; it then goes with its parent.
    _createViewDelegate(parent, {this, [this, model](Ref<TView> view) { OnViewCreated(model, view); }});

    const auto isSettled = [&] { return Views.size() != count || FindPending(model) == PendingCreations.end(); };
    if (!isSettled()) co_await WaitUntil(isSettled);
  }

  /// Hides and releases the model's view, or withdraws the request for it.
  virtual void RemoveView(const TModel& model) {
    if (const auto shown = FindShown(model); shown != Views.end()) {
      const Ref<TView> view = shown->View;
      DoHide(view, {this, [this, view] { Release(view); }});
    } else if (const auto pending = FindPending(model); pending != PendingCreations.end()) {
      PendingCreations.erase(pending);
    } else {
      EngineLog::Warning("Trying to remove a non-existent model from a ReactiveView");
    }
  }

  /// In the order in which they were shown.
  std::vector<ShownView> Views;

 protected:
  virtual void DoShow(Ref<TView> /*view*/) {}
  /// An override calls `hidden` once, at once or later.
  virtual void DoHide(Ref<TView> /*view*/, Action hidden) { hidden(); }

  /// Gives the old model's view the new model, or asks for a view if it has none.
  void ReplaceModel(const TModel& oldModel, const TModel& newModel) {
    if (const auto shown = FindShown(oldModel); shown != Views.end()) {
      shown->Model = newModel;
      shown->View->ApplyModel(newModel);
      return;
    }
    if (const auto pending = FindPending(oldModel); pending != PendingCreations.end()) PendingCreations.erase(pending);
    AddView(newModel, nullptr);
  }

  /// The owner of the subscriptions to the models' container.
  Scope Disposables{this};
  std::vector<TModel> PendingCreations;

 private:
  auto FindShown(const TModel& model) {
    return std::ranges::find_if(Views, [&](const ShownView& shown) { return AreSameModel(shown.Model, model); });
  }

  auto FindPending(const TModel& model) {
    return std::ranges::find_if(PendingCreations, [&](const TModel& other) { return AreSameModel(other, model); });
  }

  void OnViewCreated(const TModel& model, const Ref<TView>& view) {
    const auto pending = FindPending(model);
    if (pending == PendingCreations.end()) {
      if (view) view->GetNode().Destroy();
      return;
    }
    // Of models that count as the same, the one that is still wanted is shown.
    const TModel wanted = std::move(*pending);
    PendingCreations.erase(pending);
    if (!view) return;
    view->ApplyModel(wanted);
    Views.push_back({wanted, view});
    DoShow(view);
  }

  void Release(const Ref<TView>& view) {
    const auto hasView = [&](const ShownView& shown) { return shown.View == view; };
    if (std::ranges::none_of(Views, hasView)) return;
    _removeViewDelegate(view);
    std::erase_if(Views, hasView);
  }

  Wired<Node> _container{this, "container", nullptr};
  CreateViewDelegate _createViewDelegate;
  RemoveViewDelegate _removeViewDelegate;
};

}  // namespace Plumtide::Engine::Core

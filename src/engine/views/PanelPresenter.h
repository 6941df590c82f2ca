#pragma once

// The presenter, view and model of a panel. Deprecated: "Use Framework MVC instead".

#include <memory>
#include <utility>

#include "platform/scene/Wired.h"

namespace Plumtide::Engine::Core {

/// A model that is also an IDisposable is disposed with its presenter.
class PanelModel {
 public:
  virtual ~PanelModel() = default;
};

template <class TModel>
class PanelView : public Component, public IDisposable {
 public:
  void SetModel(std::shared_ptr<TModel> model) {
    Model = model;
    OnModelApplied(model);
  }

  void Dispose() override {
    OnDispose();
    Model = nullptr;
  }

  std::shared_ptr<TModel> Model;

 protected:
  virtual void OnDispose() {}
  virtual void OnModelApplied(const std::shared_ptr<TModel>& /*model*/) {}
};

/// Joins a view and a model as soon as `Make` or a container has created it. Disposing it destroys the view.
template <class TView, class TModel>
class PanelPresenter : public Object, public IDisposable {
 public:
  PanelPresenter(Ref<TView> view, std::shared_ptr<TModel> model) : View(std::move(view)), Model(std::move(model)) {}

  void Dispose() override {
    if (std::exchange(_isDisposed, true)) return;
    OnDispose();
    if (View) View->Dispose();
    if (auto* disposable = dynamic_cast<IDisposable*>(Model.get())) disposable->Dispose();
    if (View) View->GetNode().Destroy();
    Model = nullptr;
    View = nullptr;
    // Without its view and model, the presenter has nothing left to react with.
    EndLifetime();
  }

  Ref<TView> View;
  std::shared_ptr<TModel> Model;

 protected:
  virtual void OnApplyInputData() {}
  virtual void OnApplyView(TView& /*view*/) {}
  virtual void OnDispose() {}

  void OnCreated() override {
    OnApplyInputData();
    View->SetModel(Model);
    OnApplyView(*View);
  }

 private:
  bool _isDisposed = false;
};

}  // namespace Plumtide::Engine::Core

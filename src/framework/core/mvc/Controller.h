/*
 * Steers an element through its model: the controller makes the model with itself and writes
 * states to it, and the view, once applied, reacts to them by its own subscription.
 */
#pragma once

#include <memory>

#include "framework/core/mvc/View.h"

namespace CV::Framework::Core::MVC {

using Parameters::IParameters;

class IController {
 public:
  virtual ~IController() = default;

  virtual void ApplyView(IView& view) = 0;
  virtual void Open(const std::shared_ptr<IParameters>& inputData) = 0;
  virtual void Close() = 0;
  virtual void Hide() = 0;
};

/// The controller of an element. It lasts at least as long as its view.
template <class TView, class TModel>
class Controller : public Object, public IController {
 public:
  void ApplyView(IView& view) override {
    // A view of another class throws std::bad_cast here, before it receives the model.
    View = &dynamic_cast<TView&>(view);
    view.ApplyModel(Model);
    OnApplyView(*View);
  }

  void Open(const std::shared_ptr<IParameters>& inputData) override {
    Model->State = State::Open;
    Model->SetParameters(inputData);
  }

  void Close() override {
    Model->State = State::Close;
    // Close may come before any view is applied; then only the model's state changes.
    if (View) OnCloseView(*View);
  }

  void Hide() override { Model->State = State::Hide; }

 protected:
  virtual void OnApplyView(TView&) {}
  virtual void OnCloseView(TView&) {}

  Ref<TView> View;
  std::shared_ptr<TModel> Model = Make<TModel>();
};

}  // namespace CV::Framework::Core::MVC

#pragma once

#include <memory>

#include "framework/core/mvc/Model.h"
#include "framework/core/windows/ITransitionController.h"
#include "platform/scene/Wired.h"

namespace CV::Framework::Core::MVC {

class IView {
 public:
  virtual ~IView() = default;

  virtual void Disable() = 0;
  virtual void ApplyModel(const std::shared_ptr<IModel>& model) = 0;

  Event<> DestroyEvent;
};

/// The part of a View that does not depend on its model's class.
class ViewBase : public Component, public IView, public WindowSystem::Animation::ITransitionHandler {
 public:
  void Disable() override { SetActive(false); }
  void ApplyModel(const std::shared_ptr<IModel>& model) override;

  void OnShowBegin() override {}
  void OnShowEnd() override {}
  void OnHideBegin() override {}
  void OnHideEnd() override { Close(); }

 protected:
  virtual void OnStartEvent() {}
  virtual void OnDestroyEvent() {}
  virtual void Close() { GetNode().Destroy(); }

 private:
  virtual void TakeModel(const std::shared_ptr<IModel>& model) = 0;

  void Start() final { OnStartEvent(); }
  void OnDestroy() final;
  void ApplyState(State state);
  WindowSystem::Animation::ITransitionController& TransitionController();

  std::shared_ptr<WindowSystem::Animation::ITransitionController> _transitionController;
  Scope _modelSubscription{this};
  bool _hidden = false;
};

/// The view of an element. It follows its model's state, and destroys itself when that is closed.
template <class TModel>
class View : public ViewBase {
 protected:
  /// Comes before the first state is applied.
  virtual void OnApplyModel(TModel&) {}

  std::shared_ptr<TModel> Model;

 private:
  void TakeModel(const std::shared_ptr<IModel>& model) final {
    Model = std::dynamic_pointer_cast<TModel>(model);
    if (Model) OnApplyModel(*Model);
  }
};

}  // namespace CV::Framework::Core::MVC

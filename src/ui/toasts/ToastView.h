#pragma once

#include <memory>

#include "platform/scene/Wired.h"
#include "platform/widgets/Button.h"
#include "ui/toasts/ToastModel.h"

namespace CV::Framework::ToastNotifications::MoveControllers {
class MoveController;
}
namespace CV::Framework::ToastNotifications::Swipe {
class SwipeController;
}

namespace CV::Framework::ToastNotifications::Toast {

/// The part of a ToastView that does not depend on its model's class. It destroys itself when it has slid out.
class ToastViewBase : public Component {
 public:
  virtual float Height() const { return GetNode().Size().Y; }
  void Disable() { SetActive(false); }
  void ApplyModel(std::shared_ptr<ToastModelBase> model);
  void SetOrder(int newOrder, float totalOffset);

  /// The one on the view's node, which gets a default one if its template has none.
  MoveControllers::MoveController& GetMoveController();
  Swipe::SwipeController& GetSwipeController();

  Event<> PreparedForOpeningEvent;
  Event<> ToastClickEvent;
  /// True when the toast has first come to rest, false when it has slid out.
  Event<bool> ToastChangeActiveFinishedEvent;
  Event<> ToastChangeOrderFinishedEvent;

 protected:
  /// Runs once the model is there. An override calls this first, then fills the view.
  virtual void AddListeners();
  virtual Task<> PrepareForOpening();
  void OnDestroy() override;

 private:
  virtual void KeepModel(const std::shared_ptr<ToastModelBase>& model) = 0;

  void SetOpen(ToastState state);
  void ToastClick();
  void OnSetActiveFinished(bool isActive);

  Wired<Button> _toastButton{this, "toastButton"};
  std::shared_ptr<ToastModelBase> _model;
};

template <class TModel>
class ToastView : public ToastViewBase {
 protected:
  std::shared_ptr<TModel> Model;

 private:
  void KeepModel(const std::shared_ptr<ToastModelBase>& model) final {
    Model = {model, &dynamic_cast<TModel&>(*model)};
  }
};

}  // namespace CV::Framework::ToastNotifications::Toast

#pragma once

#include <memory>

#include "platform/scene/Wired.h"
#include "platform/widgets/Button.h"
#include "ui/toasts/ToastModel.h"

namespace CV::Framework::ToastNotifications::MoveControllers {
class IMoveController;
}
namespace CV::Framework::ToastNotifications::Swipe {
class ISwipeController;
}

namespace CV::Framework::ToastNotifications::Toast {

/// One toast's view, as its controller and the queue see it.
class IToastView {
 public:
  virtual ~IToastView() = default;

  virtual float Height() const = 0;
  /// Hides it until it is opened.
  virtual void Disable() = 0;
  virtual void ApplyModel(std::shared_ptr<ToastModelBase> model) = 0;
  virtual void SetOrder(int newOrder, float totalOffset) = 0;
  /// The one on the view's node, which gets a default one if its template has none.
  virtual MoveControllers::IMoveController& GetMoveController() = 0;
  virtual Swipe::ISwipeController& GetSwipeController() = 0;

  Event<> PreparedForOpeningEvent;
  Event<> ToastClickEvent;
  /// True when the toast has first come to rest, false when it has slid out.
  Event<bool> ToastChangeActiveFinishedEvent;
  Event<> ToastChangeOrderFinishedEvent;
};

/// The part of a ToastView that does not depend on its model's class. It destroys itself when it has slid out.
class ToastViewBase : public Component, public IToastView {
 public:
  float Height() const override { return GetNode().Size().Y; }
  void Disable() final { SetActive(false); }
  void ApplyModel(std::shared_ptr<ToastModelBase> model) final;
  void SetOrder(int newOrder, float totalOffset) final;
  MoveControllers::IMoveController& GetMoveController() final;
  Swipe::ISwipeController& GetSwipeController() final;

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

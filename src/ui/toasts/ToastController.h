#pragma once

#include <memory>

#include "ui/toasts/ToastView.h"

namespace CV::Framework::ToastNotifications::Toast {

/// One toast, as its queue and its click action see it.
class IToastController {
 public:
  virtual ~IToastController() = default;

  /// May be repeated.
  virtual void Close() = 0;
  virtual void SetOrder(int newOrder, float totalOffset) = 0;
  virtual float ViewHeight() const = 0;
  virtual ToastState GetState() const = 0;
  bool IsAnimating() const { return GetState() != ToastState::Opened && GetState() != ToastState::Closed; }

  /// The toast has begun to slide in.
  Event<> InitializedEvent;
  /// It has begun to slide out.
  Event<> OnCloseEvent;
  /// It has come to rest, or is gone.
  Event<> OnAnimEndEvent;
};

/// What the queue opens a toast with, once its view is there.
class IToastManipulator {
 public:
  virtual ~IToastManipulator() = default;

  /// The data must be of the controller's class of open data, and the view of its class of view.
  virtual void Open(IToastView& view, const std::shared_ptr<ExternalData::ToastOpenData>& openData) = 0;
};

/// The part of a ToastController that does not depend on the classes of its view, model and data. It closes the toast
/// when its time is up, when it is clicked, and when it is swiped away.
class ToastControllerBase : public Object, public IToastController, public IToastManipulator {
 public:
  void Open(IToastView& view, const std::shared_ptr<ExternalData::ToastOpenData>& openData) final;

  void Close() final;
  void SetOrder(int newOrder, float totalOffset) final;
  float ViewHeight() const final { return _view ? _view->Height() : 0; }
  ToastState GetState() const final { return _model ? *_model->State : ToastState::None; }

 protected:
  virtual void OnPreparedForOpeningEvent();
  virtual void OnChangeActiveEvent(bool isActive);
  virtual void OnChangeOrderEvent();

  /// The owner of what must end when the toast starts to close.
  Scope UntilClosing{this};

 private:
  virtual std::shared_ptr<ToastModelBase> TakeInputData(
      const std::shared_ptr<ExternalData::ToastOpenData>& openData) = 0;
  virtual void TakeView(IToastView& view) = 0;
  virtual void RunCloseViewHook() = 0;

  void ListenTo(IToastView& view);
  void OnToastClickEvent();
  void OnToastCloseEvent();
  void OnDragActiveChange(bool dragActive);

  Ref<IToastView> _view;
  std::shared_ptr<ToastModelBase> _model;
  bool _closeTimerIsOver = false;
};

/// The base of each kind of toast's controller. A view or data of another class makes Open throw `std::bad_cast`.
template <class TView, class TModel, class TData>
class ToastController : public ToastControllerBase {
 protected:
  virtual void OnApplyView(TView&) {}
  virtual void OnCloseView(TView&) {}

  Ref<TView> View;
  std::shared_ptr<TModel> Model = Make<TModel>();

 private:
  std::shared_ptr<ToastModelBase> TakeInputData(const std::shared_ptr<ExternalData::ToastOpenData>& openData) final {
    Model->SetInputData(std::shared_ptr<TData>(openData, &dynamic_cast<TData&>(*openData)));
    return Model;
  }

  void TakeView(IToastView& view) final {
    View = &dynamic_cast<TView&>(view);
    OnApplyView(*View);
  }

  void RunCloseViewHook() final {
    if (View) OnCloseView(*View);
  }
};

}  // namespace CV::Framework::ToastNotifications::Toast

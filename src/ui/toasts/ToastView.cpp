/*
 * Turns the model's state into movements of the toast's node and reports clicks and finished
 * movements as events. The controller writes the state, the move controller carries out the
 * motion, and its end events pass through here on their way back. ApplyModel has to come first,
 * since the listeners and SetOrder use the model that it stores.
 */
#include "ui/toasts/ToastView.h"

#include "ui/toasts/MoveController.h"
#include "ui/toasts/SwipeController.h"

using CV::Framework::ToastNotifications::MoveControllers::DefaultMoveController;
using CV::Framework::ToastNotifications::MoveControllers::IMoveController;
using CV::Framework::ToastNotifications::Swipe::DefaultSwipeController;
using CV::Framework::ToastNotifications::Swipe::ISwipeController;

namespace CV::Framework::ToastNotifications::Toast {

void ToastViewBase::ApplyModel(std::shared_ptr<ToastModelBase> model) {
  // Comes before AddListeners so that overrides find the typed model, and throws if the model is
  // of another class.
  KeepModel(model);
  _model = std::move(model);
  AddListeners();
}

void ToastViewBase::AddListeners() {
  _model->State.Subscribe(this, &ToastViewBase::SetOpen);
  // Asked only here, so a model that changes its answer later does not affect the button.
  if (_model->IsClickable()) _toastButton->Clicked.Subscribe(this, &ToastViewBase::ToastClick);
  GetMoveController().OnSetActiveEvent.Subscribe(this, &ToastViewBase::OnSetActiveFinished);
  GetMoveController().OnChangeOrderEndEvent.Subscribe(this, [this] { ToastChangeOrderFinishedEvent.Raise(); });
}

IMoveController& ToastViewBase::GetMoveController() {
  if (const auto own = GetNode().GetComponent<IMoveController>()) return *own;
  // The next call finds the added component on the node, so the default is added once.
  return *GetNode().AddComponent<DefaultMoveController>();
}

ISwipeController& ToastViewBase::GetSwipeController() {
  if (const auto own = GetNode().GetComponent<ISwipeController>()) return *own;
  return *GetNode().AddComponent<DefaultSwipeController>();
}

void ToastViewBase::SetOrder(int newOrder, float totalOffset) {
  GetMoveController().SetOrder(newOrder, totalOffset);
  _model->Order = newOrder;
}

void ToastViewBase::SetOpen(ToastState state) {
  if (state == ToastState::PreparationForOpening) {
    GetMoveController().PrepareForOpening();
    PrepareForOpening();
  } else if (state == ToastState::Opening) {
    GetMoveController().Open();
  } else if (state == ToastState::Closing) {
    GetMoveController().Close();
  }
}

// The height must be known before the toast opens, because the queue adds it to the offset of the
// toasts behind; a height of 0 would put the next one in the same place.
Task<> ToastViewBase::PrepareForOpening() {
  while (Height() < 1) co_await NextFrame();
  PreparedForOpeningEvent.Raise();
}

void ToastViewBase::ToastClick() {
  // A press that has become a drag must not also count as a click while the drag lasts.
  if (!*GetSwipeController().IsDragActive()) ToastClickEvent.Raise();
}

void ToastViewBase::OnSetActiveFinished(bool isActive) {
  if (!isActive) GetNode().Destroy();
  ToastChangeActiveFinishedEvent.Raise(isActive);
}

void ToastViewBase::OnDestroy() {
  // Covers a view destroyed without sliding out, so that the queue's next check drops its toast.
  if (_model) _model->State = ToastState::Closed;
}

}  // namespace CV::Framework::ToastNotifications::Toast

/*
 * Drives one toast from opening to closed by writing the state that its model shares with the
 * view. The view reacts to that state, and its events come back here to set the next one and to
 * inform the queue. Time, click and swipe all end in Close, which does its work once.
 */
#include "ui/toasts/ToastController.h"

#include "platform/core/ScheduledCall.h"
#include "platform/host/Screen.h"
#include "ui/toasts/MoveController.h"
#include "ui/toasts/SwipeController.h"

namespace CV::Framework::ToastNotifications::Toast {

void ToastControllerBase::Open(IToastView& view, const std::shared_ptr<ExternalData::ToastOpenData>& openData) {
  _model = TakeInputData(openData);
  _view = &view;
  view.ApplyModel(_model);
  ListenTo(view);
  TakeView(view);
  // Comes last because the view may answer at once: if its height is already 1 or more, it raises
  // PreparedForOpeningEvent without waiting for a frame.
  _model->State = ToastState::PreparationForOpening;
}

void ToastControllerBase::ListenTo(IToastView& view) {
  if (!_model->IsImmortal()) After(_model->LifeTime(), {UntilClosing, [this] { OnToastCloseEvent(); }});
  view.GetSwipeController().IsDragActive().Changed().Subscribe(UntilClosing,
                                                               [this](bool active) { OnDragActiveChange(active); });
  view.PreparedForOpeningEvent.Subscribe(UntilClosing, [this] { OnPreparedForOpeningEvent(); });
  view.ToastClickEvent.Subscribe(UntilClosing, [this] { OnToastClickEvent(); });
  view.ToastChangeOrderFinishedEvent.Subscribe(UntilClosing, [this] { OnChangeOrderEvent(); });
  // Not tied to UntilClosing, since the end of the slide out is reported after Close has ended
  // that scope.
  view.ToastChangeActiveFinishedEvent.Subscribe(this, &ToastControllerBase::OnChangeActiveEvent);
}

void ToastControllerBase::Close() {
  if (!_model || !UntilClosing.IsAlive()) return;
  // Ended first, so that a Close called again from the hook or a listener returns at the check
  // above.
  UntilClosing.End();
  RunCloseViewHook();
  // Set before the event, because the queue picks the toasts to rearrange by their state.
  _model->State = ToastState::Closing;
  OnCloseEvent.Raise();
  // Without a view no slide out will report its end, so the toast counts as closed right away.
  if (!_view) OnChangeActiveEvent(false);
}

void ToastControllerBase::SetOrder(int newOrder, float totalOffset) {
  if (_view) _view->SetOrder(newOrder, totalOffset);
  _model->State = ToastState::ChangingOrder;
}

void ToastControllerBase::OnPreparedForOpeningEvent() {
  _model->State = ToastState::Opening;
  InitializedEvent.Raise();
}

void ToastControllerBase::OnChangeActiveEvent(bool isActive) {
  _model->State = isActive ? ToastState::Opened : ToastState::Closed;
  OnAnimEndEvent.Raise();
}

void ToastControllerBase::OnChangeOrderEvent() {
  _model->State = ToastState::Opened;
  OnAnimEndEvent.Raise();
}

void ToastControllerBase::OnToastClickEvent() {
  // The callback may close the toast itself; the Close below then does nothing.
  _model->ClickEvent(*this);
  Close();
}

void ToastControllerBase::OnToastCloseEvent() {
  // When time runs out during a drag, this is only remembered, and a swipe that proves too short
  // closes the toast on release.
  _closeTimerIsOver = true;
  if (!_view || !*_view->GetSwipeController().IsDragActive()) Close();
}

void ToastControllerBase::OnDragActiveChange(bool dragActive) {
  if (dragActive) return _view->GetMoveController().Stop();
  // The distance is one of the display's pixels, and the drag is measured on the screen.
  const float needed = Screen::FromDevicePixels(static_cast<float>(_model->NeededSwipeDelta()));
  if (_view->GetSwipeController().DragDelta() > needed) return Close();
  _view->GetMoveController().Reset();
  if (_closeTimerIsOver) Close();
}

}  // namespace CV::Framework::ToastNotifications::Toast

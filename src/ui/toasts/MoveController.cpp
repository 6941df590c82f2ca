/*
 * Moves a toast's node with one tween at a time. Opening, closing, reordering and going back all
 * run through LocalMove, each with its own end step, which raises the matching event.
 */
#include "ui/toasts/MoveController.h"

#include "platform/animation/Tweens.h"

namespace CV::Framework::ToastNotifications::MoveControllers {
namespace {

constexpr Seconds ChangeActiveAnimDuration = 0.5s;
constexpr Seconds ChangeOrderAnimDuration = 0.4s;
constexpr Vector2 OutOfSight{100000, 100000};
constexpr float ChangeActiveDelta = 480;
constexpr float HeightPadding = 10;

}  // namespace

void MoveController::Awake() {
  // Read before the node is moved out of sight, since the open, closed and stacked places are
  // worked out from it.
  OpenedPosition = GetNode().AnchoredPosition();
  SetActive(false);
  GetNode().SetAnchoredPosition(OutOfSight);
}

void MoveController::Open() {
  _isOpening = true;
  GetNode().SetAnchoredPosition(GetClosedPosition());
  LocalMove(GetOpenedPosition(), ChangeActiveAnimDuration, {this, &MoveController::OnOpenFinish});
}

void MoveController::Close() {
  LocalMove(GetClosedPosition(), ChangeOrderAnimDuration, {this, &MoveController::OnCloseFinish});
}

void MoveController::SetOrder(int order, float totalOffset) {
  LocalMove(GetOrderPosition(order, totalOffset), ChangeOrderAnimDuration,
            {this, &MoveController::OnChangeOrderFinish});
}

void MoveController::Reset() {
  LocalMove(_currentReferencePosition, ChangeActiveAnimDuration, {this, &MoveController::OnDragFinish});
}

void MoveController::OnOpenFinish() {
  _isOpening = false;
  OnSetActiveEvent.Raise(true);
}

void MoveController::OnCloseFinish() {
  // Listeners to the event find the toast inactive already; PrepareForOpening makes it active
  // again.
  SetActive(false);
  OnSetActiveEvent.Raise(false);
}

void MoveController::OnChangeOrderFinish() {
  // A new toast is given its place at once, and that move takes over from its slide-in.
  if (_isOpening) return OnOpenFinish();
  OnChangeOrderEndEvent.Raise();
}

void MoveController::LocalMove(Vector2 target, Seconds duration, Action onEnd) {
  // The old tween is killed without its end step, so only the latest move reports its end.
  Stop();
  // Kept for Reset, which may be called after the node has been moved by other means.
  _currentReferencePosition = target;
  _animTween = Tweens::AnchorPos(GetNode(), target, duration).OnComplete(std::move(onEnd));
}

Vector2 DefaultMoveController::GetClosedPosition() const {
  return {OpenedPosition.X + ChangeActiveDelta, GetNode().AnchoredPosition().Y};
}

Vector2 DefaultMoveController::GetOrderPosition(int order, float totalOffset) const {
  // The offset comes without padding: order 2 with an offset of 300 lies 300 + 10 * 2 = 320 below
  // the opened position.
  return OpenedPosition - Vector2{0, totalOffset + HeightPadding * order};
}

}  // namespace CV::Framework::ToastNotifications::MoveControllers

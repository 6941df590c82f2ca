/*
 * Starts a show or hide by setting the animator's bool, then checks on each update whether the
 * matching state has played to its end, and reports that to the handler. Begin enables the
 * animator, and the end of the transition disables it.
 */
#include "framework/core/windows/AnimatorTransitionController.h"

namespace CV::Framework::Core::WindowSystem::Animation {
namespace {

constexpr std::string_view OpenStateName = "Open";
constexpr std::string_view ClosedStateName = "Closed";

}  // namespace

void AnimatorTransitionController::Awake() {
  _animator = _wiredAnimator ? _wiredAnimator.Get() : GetNode().GetComponentInChildren<Animator>().Get();
  // Not EachFrame: a transition must also end on a view that is inactive.
  FrameLoop::On(Phase::Update).Subscribe(this, &AnimatorTransitionController::Update);
}

// Sets the bool again from _open, which is the record of the wanted state while the node is
// inactive.
void AnimatorTransitionController::OnEnable() { _animator->SetBool(OpenParamName, _open); }

void AnimatorTransitionController::Show() {
  Begin(true);
  _transitionHandler->OnShowBegin();
}

void AnimatorTransitionController::Hide() {
  Begin(false);
  _transitionHandler->OnHideBegin();
}

void AnimatorTransitionController::Begin(bool open) {
  _open = open;
  _inTransition = true;
  _animator->SetEnabled(true);
  _animator->SetBool(OpenParamName, open);
}

bool AnimatorTransitionController::HasPlayedThrough(std::string_view state) const {
  // The name is checked too, since the state being left may also have reached 1, the end of its
  // first pass.
  return _animator->State() == state && _animator->NormalizedTime() >= 1;
}

void AnimatorTransitionController::Update() {
  if (!_inTransition) return;
  // An inactive node skips the wait for the animation, so its transition ends at the next update.
  if (GetNode().IsActiveInHierarchy() && !HasPlayedThrough(_open ? OpenStateName : ClosedStateName)) return;

  // Before the report, as the handler may begin the next transition.
  _inTransition = false;
  _animator->SetEnabled(false);
  // Dispose may have cleared the handler during the transition.
  if (!_transitionHandler) return;
  if (_open) {
    _transitionHandler->OnShowEnd();
  } else {
    _transitionHandler->OnHideEnd();
  }
}

}  // namespace CV::Framework::Core::WindowSystem::Animation

/*
 * Plays a list of tweens to show or hide a view, and reports the begin and the end to the handler.
 * Each transition renews one shared scope, which calls off the end report of the one before. Since
 * a report may itself start another transition, Play checks that its own is still alive before it
 * goes on.
 */
#include "engine/windows/TweenTransitionHandler.h"

#include <algorithm>
#include <ranges>

#include "engine/audiosignals/GenericAudioSignals.h"
#include "engine/core/DynamicInjection.h"
#include "framework/core/signals/SignalBus.h"

using CV::Framework::Core::WindowSystem::Animation::ITransitionHandler;

namespace Plumtide::Engine::Framework::WindowManager {
namespace {

/// Of several that are equally long, the last.
const TweenAnimationInfo& Longest(const std::vector<TweenAnimationInfo>& infos) {
  if (infos.empty()) throw std::logic_error("A transition needs a tween");
  const auto duration = [](const TweenAnimationInfo& info) { return info.TweenAnimation->Duration(); };
  // max_element gives the first of equals, so the reversed view yields the last: for 0.2, 0.5 and
  // 0.5 seconds, the third.
  return *std::ranges::max_element(infos | std::views::reverse, {}, duration);
}

template <class TSignal>
void Announce() {
  if (const auto signals = Core::DynamicInjection::TryResolve<ISignalSender>()) signals->SendEmpty<TSignal>();
}

}  // namespace

void TweenTransitionHandler::Show() {
  Play(*_showAnimationInfo, &ITransitionHandler::OnShowBegin, &ITransitionHandler::OnShowEnd);
  Announce<Scenes::Generic::Signals::Audio::PopUpOpened>();
}

void TweenTransitionHandler::Hide() {
  Play(*_hideAnimationInfo, &ITransitionHandler::OnHideBegin, &ITransitionHandler::OnHideEnd);
  Announce<Scenes::Generic::Signals::Audio::PopUpClosed>();
}

void TweenTransitionHandler::Play(const std::vector<TweenAnimationInfo>& infos, Report begin, Report end) {
  _current.Renew();
  const Lifetime transition = _current;
  for (const TweenAnimationInfo& info : infos) info.TweenAnimation->GetTween().SetTimeScale(info.OverriddenTimeScale);
  Tell(begin);
  if (!transition.IsAlive()) return;

  const TweenAnimationInfo& longest = Longest(infos);
  Tween& awaited = longest.TweenAnimation->GetTween();
  // Attached before the tweens are started, so that an end reached at once is not missed.
  const Action reportEnd(transition, [this, end] { Tell(end); });
  if (longest.PlayBackwards && awaited.Position() > 0s) {
    awaited.OnRewind(reportEnd);
  } else if (!longest.PlayBackwards && awaited.Position() < awaited.Duration()) {
    awaited.OnComplete(reportEnd);
  } else {
    // The awaited tween is already where it should end, such as at 0.5 of 0.5 seconds when playing
    // forward, so the end is reported without waiting.
    reportEnd();
  }
  // The view may have begun another transition from one of the reports.
  if (!transition.IsAlive()) return;

  for (const TweenAnimationInfo& info : infos) {
    Tween& tween = info.TweenAnimation->GetTween();
    info.PlayBackwards ? tween.PlayBackwards() : tween.PlayForward();
  }
}

void TweenTransitionHandler::Tell(Report report) {
  // After Dispose there is no handler, and running tweens end unreported.
  if (_transitionHandler) (*_transitionHandler.*report)();
}

}  // namespace Plumtide::Engine::Framework::WindowManager

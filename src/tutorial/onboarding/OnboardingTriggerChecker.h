#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/DynamicInjection.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/tasks/Task.h"
#include "tutorial/onboarding/OnboardingFactory.h"
#include "tutorial/onboarding/OnboardingSaveData.h"

namespace Plumtide::Scenes::Onboarding {

/// Watches the game for the moment of one onboarding, and then plays it. An instance is subscribed at most once: every
/// sign-in makes new ones.
class OnboardingTriggerChecker : public Object {
 public:
  virtual std::int32_t OnboardingEventId() const = 0;
  /// Whether it is to be subscribed at this sign-in: by default, while its id is not recorded.
  virtual bool IsAvailable(const Domain::OnboardingSaveData& saveData) const;

  void Subscribe();
  /// Stops its sequence, if one runs, without recording anything.
  void Unsubscribe();

  /// Ends the sequence unrecorded, as one does that cannot go on; the checker stays subscribed and may start again.
  void StopSequence();

  bool IsSubscribed() const { return _isSubscribed; }
  /// Raised by the onboardings that hold the HUD, from the moment their sequence starts.
  const ReactiveProperty<bool>& InSequence() const { return _inSequence; }
  /// The presenter of the sequence that runs; none when no sequence runs.
  const std::shared_ptr<IDisposable>& OnboardingPresenter() const { return _onboardingPresenter; }
  /// While its view loads, or its sequence runs. A checker plays one sequence at a time.
  bool IsBusy() const { return _isLoadingView || OnboardingPresenter() != nullptr; }

 protected:
  virtual void OnSubscribe() = 0;
  virtual void OnUnsubscribe() = 0;

  /// Loads the view, then starts a new presenter on it in place of the previous one. An onboarding that holds the HUD
  /// is in its sequence from then on. Without the view nothing starts, and the checker stays as it is.
  template <class TPresenter>
  Task<> StartSequence(std::string viewName, bool holdsTheHud);

  Inject<IOnboardingFactory> OnboardingFactory;
  Inject<ISignalSubscriber> SignalSubscriber;

 private:
  void KeepPresenter(std::shared_ptr<IDisposable> presenter, bool holdsTheHud);

  std::shared_ptr<IDisposable> _onboardingPresenter;
  bool _isSubscribed = false;
  bool _isLoadingView = false;
  ReactiveProperty<bool> _inSequence{false};
};

template <class TPresenter>
Task<> OnboardingTriggerChecker::StartSequence(std::string viewName, bool holdsTheHud) {
  _isLoadingView = true;
  const auto view =
      co_await OnboardingFactory->template CreateOnboardingView<typename TPresenter::ViewType>(std::move(viewName));
  _isLoadingView = false;
  Container* scene = Engine::Core::DynamicInjection::GetSceneContainer();
  if (!view) co_return;
  // Unsubscribed while the view was loading: the sequence is no longer wanted.
  if (!_isSubscribed || scene == nullptr) {
    view->GetNode().Destroy();
    co_return;
  }
  const auto presenter = scene->Create<TPresenter>(view, std::make_shared<typename TPresenter::ModelType>(), Ref(this));
  presenter->StartSequence();
  KeepPresenter(presenter, holdsTheHud);
}

}  // namespace Plumtide::Scenes::Onboarding

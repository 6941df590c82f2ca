#pragma once

#include <memory>
#include <utility>

#include "tutorial/controller/TutorialControllerPresenter.h"

namespace Plumtide::Scenes::Onboarding {

class IOnboardingManager;
class OnboardingTriggerChecker;

/// Records the checker's onboarding as done for this player, and ends the checker's sequence: its presenter is
/// disposed, its view destroyed and its routines stopped. Defined with the onboarding's manager.
void CompleteOnboardingEvent(IOnboardingManager& manager, OnboardingTriggerChecker& checker);

}  // namespace Plumtide::Scenes::Onboarding

namespace Plumtide::Scenes::FTUE {

using Scenes::Onboarding::IOnboardingManager;
using Scenes::Onboarding::OnboardingTriggerChecker;

/// The base of the models of onboardings.
class OnboardingControllerModel : public TutorialControllerModel {};

/// The base of the views of onboardings.
template <class TModel>
class OnboardingControllerView : public TutorialControllerView<TModel> {};

/// The script of one onboarding, which the trigger that has made it holds.
template <class TView, class TModel>
class OnboardingControllerPresenter : public TutorialControllerPresenter<TView, TModel> {
 public:
  OnboardingControllerPresenter(Ref<TView> view, std::shared_ptr<TModel> model,
                                Ref<OnboardingTriggerChecker> triggerChecker)
      : TutorialControllerPresenter<TView, TModel>(std::move(view), std::move(model)),
        _triggerChecker(std::move(triggerChecker)) {}

  Inject<IOnboardingManager> OnboardingManager;

 protected:
  /// Ends the onboarding for good. The presenter is disposed by it, so a script calls it last.
  virtual void CompleteEvent() {
    if (_triggerChecker) Scenes::Onboarding::CompleteOnboardingEvent(*OnboardingManager, *_triggerChecker);
  }

  Ref<OnboardingTriggerChecker> TriggerChecker() const { return _triggerChecker; }

 private:
  Ref<OnboardingTriggerChecker> _triggerChecker;
};

}  // namespace Plumtide::Scenes::FTUE

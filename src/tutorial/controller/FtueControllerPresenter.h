#pragma once

#include <string>
#include <utility>

#include "tutorial/IFtueService.h"
#include "tutorial/controller/TutorialControllerPresenter.h"

namespace Plumtide::Scenes::FTUE {

/// The base of the models of the tutorial's stages.
class FtueControllerModel : public TutorialControllerModel {};

/// The base of the views of the tutorial's stages.
template <class TModel>
class FtueControllerView : public TutorialControllerView<TModel> {
 public:
  /// At the end of the frame, so that a script may go on with what it is destroying, its own view too. A view that
  /// goes takes the script's routines along at once: the step that destroys it runs to its end, and no routine gets
  /// past its next wait.
  void DestroyObject(Node& target) {
    if (IsWithin(this->GetNode(), target)) this->StopRoutines();
    target.Destroy();
  }

 private:
  static bool IsWithin(const Node& node, const Node& ancestor) {
    for (const Node* at = &node; at != nullptr; at = at->Parent().Get()) {
      if (at == &ancestor) return true;
    }
    return false;
  }
};

/// The script of one stage of the tutorial. It reports its stage done to the tutorial's manager.
template <class TView, class TModel>
class FtueControllerPresenter : public TutorialControllerPresenter<TView, TModel> {
 public:
  using TutorialControllerPresenter<TView, TModel>::TutorialControllerPresenter;

  /// Hides what the stage does not teach beside the sequence, from the same frame, and steps it first.
  void StartSequence() override {
    this->StartRoutine(HideUnUsedUi());
    TutorialControllerPresenter<TView, TModel>::StartSequence();
  }

  Inject<IFtueService> FtueService;

 protected:
  /// The stage's category of the tutorial's analytics.
  virtual std::string AnalyticsCategory() const = 0;
  /// Hides or locks what the stage does not use. Nothing, unless a stage says otherwise.
  virtual Routine HideUnUsedUi() { co_return; }

  /// Reports a step of the stage, once for each player.
  void SendDefaultAnalyticsEvent(std::string stepSubSubType) {
    FtueService->SendAnalyticsEvent(AnalyticsCategory(), std::move(stepSubSubType));
  }

  template <InFamily<Engine::Tracking::Signals::Milestone::FTUE::FtueStepAnalyticsSignal> T>
  void SendSpecialAnalyticsEvent(std::string stepSubSubType, const Callback<void(T&)>& fillDelegate) {
    FtueService->template SendFilledAnalyticsEvent<T>(AnalyticsCategory(), std::move(stepSubSubType), fillDelegate);
  }
};

}  // namespace Plumtide::Scenes::FTUE

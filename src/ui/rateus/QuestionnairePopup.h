#pragma once

// The new player's questionnaire, whose button opens its page on the web. The onboarding decides when it opens; the
// rate-us windows of a scene make its view.

#include <string>

#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowView.h"

namespace Plumtide::Scenes::Onboarding {

class QuestionnairePopupModel final : public WindowSystem::Windows::WindowModel {};

class QuestionnairePopupView final : public WindowSystem::Windows::WindowView<QuestionnairePopupModel> {
 public:
  Wired<Button> QuestionnaireButton{this, "questionnaireButton"};
  Wired<std::string> QuestionnaireLink{this, "questionnaireLink"};
};

class QuestionnairePopupPresenter final
    : public WindowSystem::Windows::WindowController<QuestionnairePopupView, QuestionnairePopupModel> {
 public:
  WindowLayer Layer() const override { return WindowLayer::PopUp; }

 private:
  void OnApplyView(QuestionnairePopupView& view) override;
  void OnCloseView(QuestionnairePopupView& view) override;
  void OnQuestionnaireButtonClicked();

  Scope _viewSubscriptions{this};
};

}  // namespace Plumtide::Scenes::Onboarding

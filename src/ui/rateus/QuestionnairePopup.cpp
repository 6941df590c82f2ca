#include "ui/rateus/QuestionnairePopup.h"

#include "platform/device/Browser.h"

namespace Plumtide::Scenes::Onboarding {

void QuestionnairePopupPresenter::OnApplyView(QuestionnairePopupView& view) {
  view.QuestionnaireButton->Clicked.Subscribe(_viewSubscriptions, [this] { OnQuestionnaireButtonClicked(); });
}

void QuestionnairePopupPresenter::OnCloseView(QuestionnairePopupView& /*view*/) { _viewSubscriptions.Renew(); }

void QuestionnairePopupPresenter::OnQuestionnaireButtonClicked() {
  // The link is read before the close lets the view go.
  const std::string link = *View->QuestionnaireLink;
  Close();
  Browser::OpenUrl(link);
}

}  // namespace Plumtide::Scenes::Onboarding

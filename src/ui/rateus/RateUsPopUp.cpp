/*
 * Keeps a row of stars lit up to the chosen one and turns it into a number on submit. The stars
 * themselves are the state: a click relights the row, and the count is read back from it. The
 * controller sends that count together with the behaviour the window was opened with.
 */
#include "ui/rateus/RateUsPopUp.h"

#include <algorithm>

namespace CV::Framework::RateUs {

void RateUsStar::Awake() {
  _starButton->Clicked.Subscribe(this, [this] { ClickEvent.Raise(_starIndex); });
}

void RateUsStarsGroup::Enable(std::uint8_t defaultStarEnabledInPopup) {
  Light(defaultStarEnabledInPopup);
  for (int index = 0; const auto& star : *_starList) {
    // A click reports this index, so each star must learn its own; before this all of them hold 0.
    star->SetIndex(index++);
    star->ClickEvent.Subscribe(_listening, [this](int clicked) { OnStarClick(clicked); });
  }
}

int RateUsStarsGroup::GetEnabledStarsCount() const {
  // If no star is dark the search stops at the end, which gives the length of the list; if the
  // first is dark the count is 0.
  const auto firstDark = std::ranges::find_if(*_starList, [](const auto& star) { return !star->Enabled(); });
  return static_cast<int>(firstDark - _starList->begin());
}

void RateUsStarsGroup::Light(int count) {
  // A count of 3 lights indices 0, 1 and 2 and darkens the rest, so the lit stars have no gaps.
  for (int index = 0; const auto& star : *_starList) star->SetEnabled(index++ < count);
}

void RateUsPopUpView::OnApplyModel(RateUsPopUpModel&) {
  _submitButton->Clicked.Subscribe(this,
                                   [this] { SubmitButtonClickAction.Raise(_starsGroup->GetEnabledStarsCount()); });
  _starsGroup->Enable(_rateUsSettings->DefaultStarEnabledInPopup);
}

void RateUsPopUpController::OnApplyView(RateUsPopUpView& view) {
  view.SubmitButtonClickAction.Subscribe(this, &RateUsPopUpController::Submit);
}

void RateUsPopUpController::Submit(int stars) {
  _signalSender->Send(RateUsSendedSignal{.EnabledStarsCount = stars,
                                         .InternalPopupBehaviour = Model->Parameters->InternalPopupBehaviour});
  Close();
}

}  // namespace CV::Framework::RateUs

/*
 * Decides after each result screen whether to offer the rating prompt, and adds the player's id to
 * feedback mails. The time and number of offers live in RateUsDataUserConfig, from which
 * IsOfferDue works out the next one.
 */
#include "game/rateus/PtdRateUsManager.h"

#include "framework/core/time/Epoch.h"

namespace Plumtide::Scenes::Generic::RateUsPopUp {

int PtdRateUsManager::LastShowPopUpTimestamp() const {
  const int stored = *_rateUsDataConfig->LastShowedPopUpTimestamp;
  return stored > 0 ? stored : _playerConfig->UserCreateTimestamp;
}

void PtdRateUsManager::OnInitialized() {
  SignalSubscriber->Subscribe(UntilDisposed, this, &PtdRateUsManager::OnResultScreenShown);
  RegisterFeedbackEmailSubjectStrategy(_strategy.Shared());
}

std::string PtdRateUsManager::AddExtraMailInfo(const std::string& mailBody) {
  const auto line = _localizationManager->GetTextValue("lbl_sendmail_body",
                                                       {{"userId", std::to_string(*_ptdProfileModel->UserId())}});
  return mailBody + "\n\n" + line.value_or("");
}

void PtdRateUsManager::OnResultScreenShown(const Results::ResultScreenShownSignal& result) {
  if (result.Place != MinPlaceForShowPopUp || !IsOfferDue()) return;
  // Time and count change together, as IsOfferDue reads both: the count picks the pause and the
  // time starts it.
  _rateUsDataConfig->LastShowedPopUpTimestamp = static_cast<int>(Timers::Epoch::Current());
  _rateUsDataConfig->PopUpShowedAmount = PopUpShowAmount() + 1;
  _rateUsPopupManager->TryShowRateUsPopup(CV::Framework::RateUs::InternalPopupBehaviour::ShowNativePopup);
}

bool PtdRateUsManager::IsOfferDue() const {
  const int offers = PopUpShowAmount();
  // The count is the index into the pauses, so it is checked first. With 0 offers the pause is 900
  // seconds from the account's creation, with 1 it is 259200 (three days) from the last offer, and
  // 3 ends the offers.
  if (offers < 0 || offers >= std::ssize(SecondsBetweenShowPopUpList)) return false;
  return Timers::Epoch::Current() - LastShowPopUpTimestamp() > SecondsBetweenShowPopUpList[offers];
}

}  // namespace Plumtide::Scenes::Generic::RateUsPopUp

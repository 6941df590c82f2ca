/*
 * Turns the signals of the rating and feedback windows into calls on the store's adapter. A rating
 * leads either to the store or, by a further signal, to the feedback window, whose text comes back
 * as a signal of its own and goes out as mail. Initialize must run first, since it fetches the
 * adapter that the other methods use without a check.
 */
#include "ui/rateus/RateUsManager.h"

#include "framework/core/shared/AnalyticsSignals.h"

using CV::Framework::Packages::RateUs::Runtime::Source::Strategies::IFeedbackEmailSubjectStrategy;
using CV::Framework::SharedSignals::AnalyticsSignals::RatingSubmittedSignal;

namespace CV::Framework::RateUs {

void RateUsManager::Initialize() {
  SignalSubscriber->Subscribe(UntilDisposed, this, &RateUsManager::OnRated);
  SignalSubscriber->Subscribe(UntilDisposed, this, &RateUsManager::OnFeedback);
  _rateUsAdapter = _rateUsAdapterFactory->GetAdapter();
  OnInitialized();
}

void RateUsManager::Dispose() {
  // The subscriptions end before the hook runs, so that no signal reaches a subclass that has
  // already cleaned up.
  UntilDisposed.Renew();
  OnDisposed();
}

void RateUsManager::RegisterFeedbackEmailSubjectStrategy(std::shared_ptr<IFeedbackEmailSubjectStrategy> strategy) {
  _emailSubjectStrategy = std::move(strategy);
}

void RateUsManager::ShowNativeRateUsPopup() {
  if (_rateUsAdapter->IsNativeRateUsPopupAvailable()) _rateUsAdapter->ShowNativeRateUsPopup();
}

void RateUsManager::OnRated(const RateUsSendedSignal& rating) {
  // The minimum itself is enough: at the default of 4, a rating of 3 asks for feedback and a
  // rating of 4 leads to the store.
  if (rating.EnabledStarsCount < _rateUsDataConfig->MinimumStarsForStoreRedirect) {
    _signalSender->SendEmpty<TryShowFeedbackPopupSignal>();
  } else {
    // Set on this branch alone, so a player who gave few stars can be asked again.
    _rateUsPropertyUserConfig->AppAlreadyRated = true;
    LeadToStore(rating.InternalPopupBehaviour);
  }
  _signalSender->Send(RatingSubmittedSignal{.Rating = rating.EnabledStarsCount});
}

void RateUsManager::LeadToStore(InternalPopupBehaviour behaviour) {
  if (behaviour == InternalPopupBehaviour::ShowNativePopup && _rateUsAdapter->IsNativeRateUsPopupAvailable()) {
    ShowNativeRateUsPopup();
  } else {
    _rateUsAdapter->OpenStore();
  }
}

void RateUsManager::OnFeedback(const FeedbackSendedSignal& feedback) {
  // A strategy is optional; until one is registered the subject is empty.
  const std::string subject = _emailSubjectStrategy ? _emailSubjectStrategy->GetEmailSubject() : "";
  _rateUsAdapter->SendFeedback(subject, AddExtraMailInfo(feedback.Body));
}

}  // namespace CV::Framework::RateUs

/*
 * Decides whether the rating and feedback windows open. An ordinary request has to pass two
 * checks, enough play or launches and no good rating so far, while a forced one skips both. The
 * feedback window opens in answer to a signal, and only if the settings allow it.
 */
#include "ui/rateus/RateUsPopupManager.h"

#include "ui/rateus/FeedbackWindow.h"
#include "ui/rateus/RateUsPopUp.h"

namespace CV::Framework::RateUs {

void RateUsPopupManager::Initialize() {
  _signalSubscriber->Subscribe<TryShowFeedbackPopupSignal>(_listening, this, &RateUsPopupManager::TryShowFeedbackPopup);
  OnInitialized();
}

void RateUsPopupManager::Dispose() {
  _listening.Renew();
  OnDisposed();
}

void RateUsPopupManager::TryShowRateUsPopup(InternalPopupBehaviour behaviour) {
  if (IsRateUsAvailable()) OpenRateUsPopup(behaviour, false);
}

bool RateUsPopupManager::IsRateUsAvailable() const {
  // Either count is enough: with the defaults of 4 games and 3 launches, a player with 1 game and
  // 3 launches is asked.
  return *_rateUsPropertyUserConfig->PlayedGamesInARow >= _rateUsDataConfig->PlayedGamesInARowNeededToRateApp ||
         *_loginPropertyUserConfig->AppLaunchCount >= _rateUsDataConfig->AppLaunchCountNeededToRateApp;
}

void RateUsPopupManager::OpenRateUsPopup(InternalPopupBehaviour behaviour, bool force) {
  // The check sits here, apart from IsRateUsAvailable, so it still holds when a subclass replaces
  // that condition.
  if (!force && *_rateUsPropertyUserConfig->AppAlreadyRated) return;
  OpenRateUsWindow(std::make_shared<RateUsPopupParameters>(behaviour));
}

void RateUsPopupManager::OpenRateUsWindow(WindowParameters parameters) {
  WindowManager->Open<RateUsPopUpController>(std::move(parameters));
}

void RateUsPopupManager::TryShowFeedbackPopup() {
  if (_rateUsSettings->IsFeedbackPopupAvailable) OpenFeedbackPopup();
}

void RateUsPopupManager::OpenFeedbackPopup() { WindowManager->ForceOpen<FeedbackController>(); }

}  // namespace CV::Framework::RateUs

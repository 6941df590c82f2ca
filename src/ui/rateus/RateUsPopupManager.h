/*
 * Offers a scene two ways to ask for a rating, one that may open nothing and one that insists.
 * Subclasses can change the condition, the way each window opens, and what happens around set-up
 * and disposal. The subscription to the feedback signal is private and lasts from Initialize to
 * Dispose.
 */
#pragma once

#include "framework/config/user/LoginPropertyUserConfig.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/IWindowManager.h"
#include "platform/container/Inject.h"
#include "ui/rateus/IRateUsPopupManager.h"
#include "ui/rateus/RateUsSettings.h"
#include "ui/rateus/RateUsUserConfigs.h"

namespace CV::Framework::RateUs {

/// Opens the stars and the feedback form in its scene.
class RateUsPopupManager : public Object, public IRateUsPopupManager, public IInitializable, public IDisposable {
 public:
  DESCRIBE_BASES(RateUsPopupManager, IRateUsPopupManager)

  void Initialize() override;
  void Dispose() override;
  void TryShowRateUsPopup(InternalPopupBehaviour behaviour) override;
  // Skips IsRateUsAvailable as well as the check for an earlier rating, as it doesn't pass through
  // TryShowRateUsPopup.
  void ShowRateUsPopup(InternalPopupBehaviour behaviour) override { OpenRateUsPopup(behaviour, true); }
  void TryShowInternalRateUsPopup(InternalPopupBehaviour behaviour) { TryShowRateUsPopup(behaviour); }

 protected:
  virtual bool IsRateUsAvailable() const;
  // Runs after the feedback signal has been subscribed, and OnDisposed after that subscription has
  // ended.
  virtual void OnInitialized() {}
  virtual void OnDisposed() {}
  // An override should pass the parameters on, since the window's Submit reads the behaviour from
  // them.
  virtual void OpenRateUsWindow(WindowParameters parameters);
  virtual void OpenFeedbackPopup();

  Inject<IWindowManager> WindowManager;

 private:
  void OpenRateUsPopup(InternalPopupBehaviour behaviour, bool force);
  void TryShowFeedbackPopup();

  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<RateUsSettings> _rateUsSettings;
  Inject<RateUsDataConfig> _rateUsDataConfig;
  Inject<RateUsPropertyUserConfig> _rateUsPropertyUserConfig;
  Inject<SharedUserConfigs::LoginPropertyUserConfig> _loginPropertyUserConfig;
  Scope _listening{this};
};

}  // namespace CV::Framework::RateUs

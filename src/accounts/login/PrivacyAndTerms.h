/*
 * Opens the terms and conditions behind a small interface, and lets a decorator add a signal to
 * whichever provider it wraps. A call on the decorator goes first to the inner provider and then
 * to the signal bus.
 */
#pragma once

#include "accounts/login/LoginConfigs.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/container/Inject.h"
#include "platform/device/Browser.h"

namespace CV::Framework::Login::Login2 {

// Carries no data, which is why it can go out through SendEmpty.
struct PrivacyAndTermsClickSignal : Signal {
  DESCRIBE_BASES(PrivacyAndTermsClickSignal, Signal)
};

class IPrivacyAndTermsProvider {
 public:
  virtual ~IPrivacyAndTermsProvider() = default;
  virtual void ShowPrivacyAndTerms() = 0;
};

/// Shows the terms in the player's browser.
class WebPrivacyAndTermsProvider final : public Object, public IPrivacyAndTermsProvider {
 public:
  DESCRIBE_BASES(WebPrivacyAndTermsProvider, IPrivacyAndTermsProvider)
  void ShowPrivacyAndTerms() override { Browser::OpenUrl(_loginConfig->TermsAndConditionsUrl); }

 private:
  Inject<LoginConfig> _loginConfig;
};

/// Also tells the signal bus whenever the terms are shown.
class PrivacyAndTermsProviderDecorator final : public Object, public IPrivacyAndTermsProvider {
 public:
  // Has the same interface as what it wraps, so callers need not know whether the signal is added.
  DESCRIBE_BASES(PrivacyAndTermsProviderDecorator, IPrivacyAndTermsProvider)
  explicit PrivacyAndTermsProviderDecorator(std::shared_ptr<IPrivacyAndTermsProvider> provider)
      : _provider(std::move(provider)) {}

  // The provider must not be null, since it is called without a check.
  void ShowPrivacyAndTerms() override {
    _provider->ShowPrivacyAndTerms();
    // Sent last, so an exception from the provider means that no signal goes out.
    _signalSender->SendEmpty<PrivacyAndTermsClickSignal>();
  }

 private:
  std::shared_ptr<IPrivacyAndTermsProvider> _provider;
  Inject<ISignalSender> _signalSender;
};

}  // namespace CV::Framework::Login::Login2

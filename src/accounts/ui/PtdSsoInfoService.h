#pragma once

#include "framework/core/signals/SignalBus.h"
#include "platform/container/Inject.h"

namespace CV::Framework::Users {
class ISsoInfoService;
}

namespace Plumtide::Services::AccountRemovalAndSsoUnlinking {

/// Asks which providers are linked after each sign-in, so that the settings know at once.
class PtdSsoInfoService final : public Object, public IInitializable, public IDisposable {
 public:
  void Initialize() override;
  void Dispose() override { _listening.Renew(); }

 private:
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<CV::Framework::Users::ISsoInfoService> _ssoInfoService;
  Scope _listening{this};
};

}  // namespace Plumtide::Services::AccountRemovalAndSsoUnlinking

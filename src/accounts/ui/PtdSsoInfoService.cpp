/*
 * Each LoginOkSignal asks again for the linked sign-in providers, until Dispose renews the scope
 * that holds the subscription.
 */
#include "accounts/ui/PtdSsoInfoService.h"

#include "accounts/users/SsoInfoService.h"
#include "framework/core/shared/LoginSignals.h"

namespace Plumtide::Services::AccountRemovalAndSsoUnlinking {

void PtdSsoInfoService::Initialize() {
  _signalSubscriber->Subscribe<LoginOkSignal>(_listening, [this] { _ssoInfoService->GetSsoConnectionInfo(); });
}

}  // namespace Plumtide::Services::AccountRemovalAndSsoUnlinking

#pragma once

// What each state of a removal does, and which trigger ends it.

#include <memory>

#include "accounts/flows/FrameworkSignOutManager.h"
#include "accounts/flows/removal/AccountRemovalManager.h"
#include "accounts/flows/removal/AccountRemovalProxy.h"

namespace CV::Framework::HttpClient {
class WebAuthInfo;
}
namespace CV::Framework::Users::Rest::Response {
struct UserInfoResponse;
}  // namespace CV::Framework::Users::Rest::Response
namespace CV::Framework::Users::Common {
class ISsoController;
}  // namespace CV::Framework::Users::Common
namespace CV::Framework::Users::SigningUpWithEmail {
class IUiProvider;
}

namespace CV::Framework::Users::AccountRemoval::StateBehaviors {

using WindowSystem::Windows::IWindowController;

class Confirmation1StateBehavior final : public AccountRemovalStateBehavior {
  void Enter() override;
  Inject<UI::IUiProvider> _uiProvider;
  std::shared_ptr<IWindowController> _dialog;
};

class Confirmation2StateBehavior final : public AccountRemovalStateBehavior {
  void Enter() override;
  Inject<UI::IUiProvider> _uiProvider;
  std::shared_ptr<IWindowController> _dialog;
};

class UserInfoRequestStateBehavior final : public AccountRemovalStateBehavior {
  void Enter() override;
  void Exit() override { _whileIn.Renew(); }
  void OnUserInfo(const Users::Rest::Response::UserInfoResponse& response);

  Inject<ISignalSender> _signalSender;
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<HttpClient::WebAuthInfo> _webAuthInfo;
  Inject<SigningUpWithEmail::IUiProvider> _signUpUiProvider;
  Scope _whileIn{this};
};

class SigningOutSsoStateBehavior final : public AccountRemovalStateBehavior {
 public:
  static constexpr Seconds TimeLimit = 10s;

 private:
  void Enter() override { SignOut(); }
  Task<> SignOut();
  Task<bool> SignOutBoth();

  Inject<Common::ISsoController> _ssoController;
};

class MarkingForRemovalStateBehavior final : public AccountRemovalStateBehavior {
  void Enter() override;
  void Exit() override { _whileIn.Renew(); }
  void OnCancelResponse(const Rest::Responses::AccountCancelResponse& response);

  Inject<ISignalSender> _signalSender;
  Inject<ISignalSubscriber> _signalSubscriber;
  Scope _whileIn{this};
};

class DeactivationSucceededStateBehavior final : public AccountRemovalStateBehavior {
  void Enter() override;
  Inject<ISignOutManager> _signOutManager;
  Inject<UI::IUiProvider> _uiProvider;
  std::shared_ptr<IWindowController> _dialog;
};

class FailureStateBehavior final : public AccountRemovalStateBehavior {
  void Enter() override;
  Inject<UI::IUiProvider> _uiProvider;
  std::shared_ptr<IWindowController> _dialog;
};

class DeactivationCancelledStateBehavior final : public AccountRemovalStateBehavior {
  void Enter() override { this->Fire(AccountRemovalTrigger::Complete); }
};

}  // namespace CV::Framework::Users::AccountRemoval::StateBehaviors

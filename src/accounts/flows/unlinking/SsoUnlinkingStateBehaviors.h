#pragma once

// What each state of an unlinking does, and which trigger ends it.

#include <memory>

#include "accounts/flows/unlinking/SsoUnlinkingManager.h"
#include "accounts/flows/unlinking/SsoUnlinkingProxy.h"

namespace CV::Framework::Users::SsoUnlinking::Rest::Responses {
struct SsoUnlinkResponse;
}  // namespace CV::Framework::Users::SsoUnlinking::Rest::Responses
namespace CV::Framework::Users::Common {
class ISsoController;
}  // namespace CV::Framework::Users::Common
namespace CV::Framework::Users::SigningUpWithEmail {
class ISigningUpWithEmailManager;
class ISignUpWithEmailOptions;
enum class SignUpResult;
}  // namespace CV::Framework::Users::SigningUpWithEmail

namespace CV::Framework::Users::SsoUnlinking::StateBehaviors {

using WindowSystem::Windows::IWindowController;

class Confirmation1StateBehavior final : public SsoUnlinkingStateBehavior {
  void Enter() override { Open(); }
  Task<> Open();
  Inject<UI::IUiProvider> _uiProvider;
  std::shared_ptr<IWindowController> _dialog;
};

class Confirmation2StateBehavior final : public SsoUnlinkingStateBehavior {
  void Enter() override { Open(); }
  Task<> Open();
  Inject<UI::IUiProvider> _uiProvider;
  std::shared_ptr<IWindowController> _dialog;
};

class SigningUpWithEmailStateBehavior final : public SsoUnlinkingStateBehavior {
  void Enter() override;
  void OnSignUp(SigningUpWithEmail::SignUpResult result);

  Inject<SigningUpWithEmail::ISigningUpWithEmailManager> _signUpManager;
  InjectOptional<SigningUpWithEmail::ISignUpWithEmailOptions> _options;
};

class SignOutSsoStateBehavior final : public SsoUnlinkingStateBehavior {
 public:
  static constexpr Seconds TimeLimit = 10s;

 private:
  void Enter() override { SignOut(); }
  Task<> SignOut();
  Task<bool> SignOutEach();

  Inject<Common::ISsoController> _ssoController;
};

class UnlinkingSsoStateBehavior final : public SsoUnlinkingStateBehavior {
  void Enter() override;
  void Exit() override;
  void OnUnlinked(const Rest::Responses::SsoUnlinkResponse& response);

  Inject<ISignalSender> _signalSender;
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<UI::IUiProvider> _uiProvider;
  std::shared_ptr<IWaitingController> _waitingController;
  Scope _whileIn{this};
};

class SuccessHandlingStateBehavior final : public SsoUnlinkingStateBehavior {
  void Enter() override;
  Inject<UI::IUiProvider> _uiProvider;
  std::shared_ptr<IWindowController> _dialog;
};

class FailureHandlingStateBehavior final : public SsoUnlinkingStateBehavior {
  void Enter() override;
  Inject<UI::IUiProvider> _uiProvider;
  std::shared_ptr<IWindowController> _dialog;
};

class CancelHandlingStateBehavior final : public SsoUnlinkingStateBehavior {
  void Enter() override { Fire(SsoUnlinkingTrigger::Complete); }
};

class InterruptHandlingStateBehavior final : public SsoUnlinkingStateBehavior {
  void Enter() override { Fire(SsoUnlinkingTrigger::Complete); }
};

/// Stands in for the server's unlinking, three seconds for each provider.
class UnlinkingSsoSimStateBehavior final : public SsoUnlinkingStateBehavior {
  void Enter() override { Unlink(); }
  Task<> Unlink();
  Inject<UI::IUiProvider> _uiProvider;
};

}  // namespace CV::Framework::Users::SsoUnlinking::StateBehaviors

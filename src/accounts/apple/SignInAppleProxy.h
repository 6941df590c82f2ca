#pragma once

#include <optional>
#include <string>
#include <variant>

#include "framework/core/pause/ApplicationPauseHandler.h"
#include "platform/container/Container.h"
#include "platform/container/Inject.h"
#include "platform/tasks/Task.h"

namespace Platform {
class IAppleAuthService;
}

namespace CV::Framework::SignInApple::PluginWrapper {
class AppleSignInController;
}  // namespace CV::Framework::SignInApple::PluginWrapper

namespace CV::Framework::SignInApple::Domain {

struct SuccessSignInAppleResult {
  /// Apple's identity token.
  std::string IdAccessToken;
  std::string AppleUserId;
  std::optional<std::string> AppleEmail;
};

struct FailedSignInAppleResult {
  std::string Error;
  bool IsCancellation = false;
};

}  // namespace CV::Framework::SignInApple::Domain

namespace CV::Framework::SignInApple {

using Domain::FailedSignInAppleResult;
using Domain::SuccessSignInAppleResult;
using PluginWrapper::AppleSignInController;

using SignInAppleResult = std::variant<SuccessSignInAppleResult, FailedSignInAppleResult>;

/// The game's one door to Sign in with Apple.
class ISignInAppleProxy {
 public:
  virtual ~ISignInAppleProxy() = default;
  /// Signs a returning user in silently, and shows Apple's sheet to anybody else.
  virtual Task<SignInAppleResult> Authorize() = 0;
};

class SignInAppleProxy final : public Object,
                               public ISignInAppleProxy,
                               public Core::InjectionExtension::IApplicationPauseHandler {
 public:
  DESCRIBE_BASES(SignInAppleProxy, ISignInAppleProxy, Core::InjectionExtension::IApplicationPauseHandler)

  Task<SignInAppleResult> Authorize() override;
  void OnPauseEnter() override { _wasPauseCalled = true; }
  void OnPauseExit() override {}

 private:
  AppleSignInController& Wrapper();

  Inject<IAppleAuthService> _service;
  Ref<AppleSignInController> _wrapper;
  bool _wasPauseCalled = false;
};

/// Binds the proxy, made at once, and the stand-in for the service: the framework's own login runs it. The game's
/// login binds the two itself, and makes the proxy at the first sign-in.
struct SignInAppleInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace CV::Framework::SignInApple

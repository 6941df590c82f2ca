#include "accounts/apple/SignInAppleProxy.h"

#include "accounts/apple/AppleSignInController.h"
#include "framework/core/logging/CVLog.h"
#include "platform/json/JsonMapping.h"
#include "platform/scene/Scene.h"

using CV::Framework::SignInApple::PluginWrapper::AppleSignInController;

namespace CV::Framework::SignInApple {

enum class LogType { SignInApple };
DESCRIBE_ENUM(LogType, SignInApple)

Task<SignInAppleResult> SignInAppleProxy::Authorize() {
  const TaskCompletionSource<SignInAppleResult> result;
  const auto succeed = [result](const AppleIdCredential& credential) {
    result.TrySetResult(SuccessSignInAppleResult{credential.IdentityToken, credential.UserId, credential.Email});
  };
  const auto fail = [result](const LoginError& error) {
    result.TrySetResult(FailedSignInAppleResult{error.ErrorMessage, error.IsCancellation});
  };
  const auto onLoginFailed = [fail](const LoginError& error) {
    CVLog::LogError(LogType::SignInApple, "Apple Sign In failed: {0}", ToJson(error).Dump());
    fail(error);
  };
  const auto onQuickLoginFailed = [=, this](const LoginError& error) {
    // A user whom Apple does not know also counts as a cancellation. Only a sheet, which pauses the game, tells.
    if (error.IsCancellation && _wasPauseCalled) return fail(error);
    Wrapper().Login({this, succeed}, {this, onLoginFailed});
  };

  _wasPauseCalled = false;
  Wrapper().QuickLogin({this, succeed}, {this, onQuickLoginFailed});
  return result.GetTask();
}

AppleSignInController& SignInAppleProxy::Wrapper() {
  if (!_wrapper) {
    _wrapper = Node::Create("AppleSignInWrapper", Scene::Project()->Root())->AddComponent<AppleSignInController>();
    _wrapper->Init(_service.Shared());
  }
  return *_wrapper;
}

void SignInAppleInstaller::InstallBindings(Container& container) {
  container.Bind<LocalAppleAuthService>();
  container.Bind<SignInAppleProxy>().NonLazy();
}

}  // namespace CV::Framework::SignInApple

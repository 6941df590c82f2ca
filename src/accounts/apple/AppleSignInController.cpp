#include "accounts/apple/AppleSignInController.h"

using CV::Framework::SignInApple::PluginWrapper::AppleSignInController;

namespace CV::Framework::SignInApple {
namespace {

constexpr const char* Unsupported = "Sign in with Apple is not supported on this platform";

AppleIdCredential Convert(const AppleCredential& credential) {
  return {credential.User, credential.Email, credential.FullName, std::string(ToText(credential.IdentityToken)),
          std::string(ToText(credential.AuthorizationCode))};
}

}  // namespace

LoginError::LoginError(const Platform::AppleError& error)
    : AppleError(error),
      ErrorMessage(fmt::format("{0}: {1}", error.Code, error.LocalizedDescription)),
      IsCancellation(error.Code == CancellationErrorCode) {}

void AppleSignInController::Init(std::shared_ptr<IAppleAuthService> service) {
  if (!service->IsCurrentPlatformSupported()) return;
  _client = std::move(service);
  EachFrame(Phase::Update, {this, [this] { _client->Update(); }});
}

void AppleSignInController::QuickLogin(const OnSuccess& onSuccess, const OnFail& onFail) {
  if (!_client) return onFail(LoginError(Unsupported));
  _client->QuickLogin(Converting(onSuccess, onFail));
}

void AppleSignInController::Login(const OnSuccess& onSuccess, const OnFail& onFail) {
  if (!_client) return onFail(LoginError(Unsupported));
  _client->LoginWithAppleId({.IncludeEmail = true, .IncludeFullName = true}, Converting(onSuccess, onFail));
}

IAppleAuthService::Answer AppleSignInController::Converting(const OnSuccess& onSuccess, const OnFail& onFail) {
  const auto convert = [onSuccess, onFail](const AppleAuthOutcome& outcome) {
    if (outcome.Error) return onFail(LoginError(*outcome.Error));
    if (!outcome.Credential) return onFail(LoginError("credential is null"));
    if (outcome.Credential->Kind != AppleCredentialKind::AppleIdCredential)
      return onFail(LoginError("unexpected credential type: " + EnumName(outcome.Credential->Kind)));
    onSuccess(Convert(*outcome.Credential));
  };
  return {this, convert};
}

}  // namespace CV::Framework::SignInApple

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Namespaces.h"
#include "platform/outside/AppleAuthService.h"
#include "platform/scene/Component.h"

namespace CV::Framework::SignInApple {

struct AppleIdCredential {
  std::string UserId;
  std::optional<std::string> Email;
  std::optional<std::string> FullName;
  std::string IdentityToken;
  std::string AuthorizationCode;
};

struct LoginError {
  DESCRIBE(LoginError, (), (AppleError, ErrorMessage, IsCancellation))
  static constexpr int CancellationErrorCode = 1001;

  explicit LoginError(const Platform::AppleError& error);
  explicit LoginError(std::string message) : ErrorMessage(std::move(message)) {}

  bool IsAppleError() const { return AppleError.has_value(); }

  std::optional<Platform::AppleError> AppleError;
  std::string ErrorMessage;
  bool IsCancellation = false;
};

}  // namespace CV::Framework::SignInApple

namespace CV::Framework::SignInApple::PluginWrapper {

/// Drives the service's client, and turns its answers into the game's own types.
class AppleSignInController final : public Component {
 public:
  using OnSuccess = Callback<void(const AppleIdCredential&)>;
  using OnFail = Callback<void(const LoginError&)>;

  /// On a platform without Sign in with Apple, every login fails.
  void Init(std::shared_ptr<IAppleAuthService> service);
  /// Silent, for a user who has signed in before.
  void QuickLogin(const OnSuccess& onSuccess, const OnFail& onFail);
  void Login(const OnSuccess& onSuccess, const OnFail& onFail);

 private:
  IAppleAuthService::Answer Converting(const OnSuccess& onSuccess, const OnFail& onFail);

  std::shared_ptr<IAppleAuthService> _client;
};

}  // namespace CV::Framework::SignInApple::PluginWrapper

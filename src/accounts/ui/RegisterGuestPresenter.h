#pragma once

#include <optional>

#include "accounts/ui/SignUpWithEmailPasswordPresenter.h"

namespace CV::Framework::Login::Login2 {
class ILoginManager;
}  // namespace CV::Framework::Login::Login2

namespace CV::Framework::Login::UI {

class RegisterGuestView : public SignUpWithEmailPasswordView<SignUpWithEmailPasswordModel> {};

/// Turns the guest into an account of our own, and says how that went.
class RegisterGuestPresenter final
    : public SignUpWithEmailPasswordPresenter<RegisterGuestView, SignUpWithEmailPasswordModel> {
 public:
  static constexpr bool SubscribedForNewsletter = true;

 private:
  void SignUp() override;
  void OnApplyView(RegisterGuestView& view) override;
  void OnResult(bool success, const std::optional<HttpClient::Rest::ErrorInfo>& errorInfo);

  Inject<Login2::ILoginManager> _loginManager;
};

}  // namespace CV::Framework::Login::UI

#pragma once

#include <optional>

#include "accounts/ui/SignUpWithEmailPasswordPresenter.h"

namespace CV::Framework::Login {
class ILoginManager;
}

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

  Inject<ILoginManager> _loginManager;
};

}  // namespace CV::Framework::Login::UI

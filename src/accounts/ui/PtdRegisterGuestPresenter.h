#pragma once

#include <optional>

#include "accounts/ui/RegisterGuestPresenter.h"
#include "accounts/ui/WithErrorTooltips.h"

namespace CV::Framework::Login::Login2 {
class ILoginManager;
}  // namespace CV::Framework::Login::Login2

namespace Plumtide::Services::AccountRemovalAndSsoUnlinking {

class PtdRegisterGuestView final : public WithErrorTooltips<CV::Framework::Login::UI::RegisterGuestView> {};

/// Makes the guest who plays an account of the player's own, from the settings.
class PtdRegisterGuestPresenter final
    : public CV::Framework::Login::UI::SignUpWithEmailPasswordPresenter<
          PtdRegisterGuestView, CV::Framework::Login::UI::SignUpWithEmailPasswordModel> {
 public:
  static constexpr bool SubscribedForNewsletter = true;

 private:
  void SignUp() override;
  void OnApplyView(PtdRegisterGuestView& view) override;
  void OnResult(bool success, const std::optional<CV::Framework::HttpClient::Rest::ErrorInfo>& errorInfo);

  Inject<CV::Framework::Login::Login2::ILoginManager> _loginManager;
};

}  // namespace Plumtide::Services::AccountRemovalAndSsoUnlinking

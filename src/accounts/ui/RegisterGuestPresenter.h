#pragma once

#include <optional>

#include "accounts/login/ILoginManager.h"
#include "accounts/ui/SignUpWithEmailPasswordPresenter.h"
#include "ui/dialogs/DialogController.h"

namespace CV::Framework::Login::UI {

class RegisterGuestView : public SignUpWithEmailPasswordView<SignUpWithEmailPasswordModel> {};

/// Turns the guest into an account of our own, and says how that went: the login screen's window and the settings'
/// one are each this, over a view of their own.
template <class TView>
class GuestRegistrationPresenter : public SignUpWithEmailPasswordPresenter<TView, SignUpWithEmailPasswordModel> {
  using Form = SignUpWithEmailPasswordPresenter<TView, SignUpWithEmailPasswordModel>;

 public:
  static constexpr bool SubscribedForNewsletter = true;

 private:
  void SignUp() override {
    _loginManager->RegisterGuest(*this->Model->Email.Text, *this->Model->Password.Text, SubscribedForNewsletter);
  }

  void OnApplyView(TView& view) override {
    Form::OnApplyView(view);
    _loginManager->RegisterGuestResultEvent.Subscribe(
        this->WhileShown, [this](bool success, const std::optional<HttpClient::Rest::ErrorInfo>& errorInfo) {
          OnResult(success, errorInfo);
        });
  }

  void OnResult(bool success, const std::optional<HttpClient::Rest::ErrorInfo>& errorInfo) {
    // However the notice ends, the form ends with it.
    this->WindowManager->template Open<Framework::UI::DialogController>(this->SignUpResultDialog(success, errorInfo))
        ->WithResultCallback({this, [this](Framework::UI::DialogButton) { this->Close(); }});
  }

  Inject<Login2::ILoginManager> _loginManager;
};

class RegisterGuestPresenter final : public GuestRegistrationPresenter<RegisterGuestView> {};

}  // namespace CV::Framework::Login::UI

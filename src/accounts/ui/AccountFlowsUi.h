#pragma once

// The game's side of the account flows: their dialogs, the waiting indicator, the e-mail and password window of the
// sign-up, the guest registration of the settings, and the bindings of all three flows for the clubhouse scene.

#include <memory>
#include <optional>
#include <string>

#include "accounts/flows/AccountRemovalManager.h"
#include "accounts/flows/SigningUpWithEmailManager.h"
#include "accounts/flows/SsoUnlinkingManager.h"
#include "accounts/ui/LoginForms.h"
#include "profile/settings/ErrorTooltip.h"

namespace CV::Framework::Login {
class ILoginManager;
}
namespace CV::Framework::UI {
class DialogController;
}
namespace CV::Framework::Users {
class ISsoInfoService;
}

namespace Plumtide::Services::AccountRemovalAndSsoUnlinking {

using namespace CV::Framework::Users;
using CV::Framework::Login::UI::SignUpWithEmailPasswordModel;
using CV::Framework::Login::UI::SignUpWithEmailPasswordPresenter;
using CV::Framework::Login::UI::SignUpWithEmailPasswordView;

/// A dialog without buttons that says the game is waiting. Each Show opens one; Hide closes the last.
class WaitingController final : public Object, public IWaitingController {
 public:
  void Show() override;
  void Hide() override;

 private:
  Inject<IWindowManager> _windowManager;
  std::shared_ptr<CV::Framework::UI::DialogController> _dialogController;
};

class AccountRemovalUiProvider final : public Object, public AccountRemoval::UI::IUiProvider {
 public:
  DESCRIBE_BASES(AccountRemovalUiProvider, IUiProvider)

  std::shared_ptr<IWindowController> OpenConfirmation1Dialog(Action confirmCallback, Action cancelCallback) override;
  std::shared_ptr<IWindowController> OpenConfirmation2Dialog(Action confirmCallback, Action cancelCallback) override;
  std::shared_ptr<IWindowController> OpenSuccessfulResultDialog(const AccountRemoval::RemovalResponse& response,
                                                                Action confirmCallback) override;
  std::shared_ptr<IWindowController> OpenFailedResultDialog(
      const std::optional<AccountRemoval::RemovalResponse>& response, Action confirmCallback) override;
  std::shared_ptr<IWaitingController> GetWaitingController() override;

 private:
  Inject<IWindowManager> _windowManager;
  Inject<Container> _diContainer;
};

class SsoUnlinkingUiProvider final : public Object, public SsoUnlinking::UI::IUiProvider {
 public:
  DESCRIBE_BASES(SsoUnlinkingUiProvider, IUiProvider)

  Task<std::shared_ptr<IWindowController>> OpenConfirmation1Dialog(Action confirmCallback,
                                                                   Action cancelCallback) override;
  Task<std::shared_ptr<IWindowController>> OpenConfirmation2Dialog(Action confirmCallback,
                                                                   Action cancelCallback) override;
  std::shared_ptr<IWindowController> OpenSuccessfulResultDialog(Action confirmCallback) override;
  std::shared_ptr<IWindowController> OpenFailedResultDialog(Action confirmCallback,
                                                            const std::optional<std::string>& error) override;
  std::shared_ptr<IWaitingController> GetWaitingController() override;

 private:
  Inject<IWindowManager> _windowManager;
  Inject<Container> _diContainer;
};

class SigningUpWithEmailUiProvider final : public Object, public SigningUpWithEmail::IUiProvider {
 public:
  DESCRIBE_BASES(SigningUpWithEmailUiProvider, IUiProvider)

  Task<std::shared_ptr<SigningUpWithEmail::ISignUpWindowController>> OpenSignUpWithEmailWindow() override;
  std::shared_ptr<IWaitingController> GetWaitingController() override;
  Task<std::shared_ptr<IWindowController>> OpenFailedResultDialog(Action confirmCallback,
                                                                  const std::string& error) override;

 private:
  Inject<IWindowManager> _windowManager;
  Inject<Container> _diContainer;
};

/// Points at each field that the form finds fault with.
template <class TBase>
class WithErrorTooltips : public TBase {
 public:
  static constexpr const char* EmailErrorLocalizationKey = "error_input_invalidemail";
  static constexpr const char* PasswordErrorLocalizationKey = "error_input_invalidpassword";
  static constexpr const char* ConfirmationPasswordErrorLocalizationKey = "error_input_invalidpasswordconfirmation";

 protected:
  void OnApplyModel(SignUpWithEmailPasswordModel& model) override {
    TBase::OnApplyModel(model);
    Point(model.Email, _emailErrorTooltip, EmailErrorLocalizationKey);
    Point(model.Password, _passwordErrorTooltip, PasswordErrorLocalizationKey);
    Point(model.RepeatPassword, _repeatPasswordErrorTooltip, ConfirmationPasswordErrorLocalizationKey);
  }

 private:
  void Point(CV::Framework::Core::StringWithError& field, Wired<Scenes::Settings::ErrorTooltip>& tooltip,
             const char* key) {
    field.Error.Changed().Subscribe(this, [&tooltip, key](bool error) {
      if (error && tooltip) tooltip->Activate(key);
    });
  }

  Wired<Scenes::Settings::ErrorTooltip> _emailErrorTooltip{this, "emailErrorTooltip", nullptr};
  Wired<Scenes::Settings::ErrorTooltip> _passwordErrorTooltip{this, "passwordErrorTooltip", nullptr};
  Wired<Scenes::Settings::ErrorTooltip> _repeatPasswordErrorTooltip{this, "repeatPasswordErrorTooltip", nullptr};
};

class UpdateEmailPasswordWindowView final
    : public WithErrorTooltips<SignUpWithEmailPasswordView<SignUpWithEmailPasswordModel>> {};

/// The sign-up's window. It checks the form, then asks the flow whether the address and the password will do.
class UpdateEmailPasswordWindowController final
    : public SignUpWithEmailPasswordPresenter<UpdateEmailPasswordWindowView, SignUpWithEmailPasswordModel>,
      public SigningUpWithEmail::ISignUpWindowController {
 public:
  WindowLayer Layer() const override { return WindowLayer::Dialog; }

  void SetSignUpController(SigningUpWithEmail::ISignUpController* signUpController) override;
  void SetCurrentUsername(const std::string&) override {}
  void SetCurrentEmail(const std::optional<std::string>& email) override;
  void ShowSignUpError(const std::string& error) override;

 private:
  void SignUp() override;
  /// The close button cancels the run, whose end then closes the window.
  void ViewOnCloseWindowIntentEvent() override;

  Inject<IWindowManager> _windowManager;
  SigningUpWithEmail::ISignUpController* _signUpController = nullptr;
  /// The flow's input step, which owns the controller.
  Ref<Object> _signUpControllerOwner;
};

class PtdRegisterGuestView final : public WithErrorTooltips<CV::Framework::Login::UI::RegisterGuestView> {};

/// Makes the guest who plays an account of the player's own, from the settings.
class PtdRegisterGuestPresenter final
    : public SignUpWithEmailPasswordPresenter<PtdRegisterGuestView, SignUpWithEmailPasswordModel> {
 public:
  static constexpr bool SubscribedForNewsletter = true;

 private:
  void SignUp() override;
  void OnApplyView(PtdRegisterGuestView& view) override;
  void OnResult(bool success, const std::optional<CV::Framework::HttpClient::ErrorInfo>& errorInfo);

  Inject<CV::Framework::Login::ILoginManager> _loginManager;
};

/// Asks which providers are linked after each sign-in, so that the settings know at once.
class PtdSsoInfoService final : public Object, public IInitializable, public IDisposable {
 public:
  void Initialize() override;
  void Dispose() override { _listening.Renew(); }

 private:
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<ISsoInfoService> _ssoInfoService;
  Scope _listening{this};
};

struct AccountRemovalInstaller {
  static void InstallBindings(Container& container);
};
struct SsoUnlinkingInstaller {
  static void InstallBindings(Container& container);
};
struct SigningUpWithEmailInstaller {
  static void InstallBindings(Container& container);
};

/// The three flows with their windows, for a scene with a window system. They lean on each other's bindings.
void InstallAccountFlows(Container& container);

void RegisterAccountFlowViews();

}  // namespace Plumtide::Services::AccountRemovalAndSsoUnlinking

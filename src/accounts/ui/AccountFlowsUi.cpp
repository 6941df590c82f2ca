/*
 * Supplies the windows and dialogs of the account removal, SSO unlinking and email sign-up flows,
 * together with the bindings that make them available. The UI providers open a dialog, at once or
 * deferred, and route its button back to the flow through the Action they were given. The email
 * window works the other way round: it passes the typed data to a sign-up controller that is set
 * from outside, while the guest window calls the login manager and waits for its result event. At
 * startup the mapper pairs both windows with the factory methods that build their views.
 */
#include "accounts/ui/AccountFlowsUi.h"

#include "accounts/flows/AccountRemovalProxy.h"
#include "accounts/flows/SignUpWithEmailProxy.h"
#include "accounts/flows/SsoUnlinkingProxy.h"
#include "accounts/login/ILoginManager.h"
#include "accounts/ui/LoginScene.h"
#include "accounts/users/AccountChecks.h"
#include "accounts/users/SsoController.h"
#include "accounts/users/SsoInfoService.h"
#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/shared/LoginSignals.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "platform/scene/ViewTypes.h"
#include "ui/dialogs/DialogController.h"

namespace Plumtide::Services::AccountRemovalAndSsoUnlinking {

using CV::Framework::UI::DialogButton;
using CV::Framework::UI::DialogController;
using CV::Framework::UI::DialogParameters;

namespace {

// Takes localization keys, not finished text. It adds no button and hides the close button, so
// callers add a button of their own to give the player a way to answer.
DialogParameters Notice(std::string titleKey, std::string messageKey) {
  DialogParameters parameters;
  parameters.WithTitleKey(std::move(titleKey)).WithMessageKey(std::move(messageKey)).WithCloseButtonActive(false);
  return parameters;
}

DialogParameters Question(std::string titleKey, std::string messageKey) {
  // Buttons are told apart by position. Since Answer treats DialogButton::First as the
  // confirmation, swapping these two lines would turn a tap on cancel into a confirmation.
  return Notice(std::move(titleKey), std::move(messageKey))
      .WithLocalizedButton("btn_confirm")
      .WithLocalizedButton("btn_cancel");
}

/// Confirm for the first button, cancel for any other ending.
DialogController::ResultCallback Answer(Action confirm, Action cancel) {
  // The actions are captured by copy because the dialog answers long after this function has
  // returned. Both run under the owner of confirm, as a result callback takes a single owner.
  return {confirm.Owner(), [confirm, cancel](DialogButton button) {
            if (button == DialogButton::First) {
              confirm();
            } else {
              cancel();
            }
          }};
}

/// Confirm for any ending.
DialogController::ResultCallback Acknowledge(Action confirm) {
  // The button is ignored, which suits result dialogs: the flow has to go on however the player
  // leaves the dialog.
  return {confirm.Owner(), [confirm](DialogButton) { confirm(); }};
}

// Goes through the container and does not construct the controller directly, because Show and Hide
// rely on a window manager that has to be supplied.
std::shared_ptr<IWaitingController> NewWaitingController(Container& container) {
  return container.Create<WaitingController>();
}

/// Opens the dialog when the dialog layer is free, and gives its controller then.
Task<std::shared_ptr<IWindowController>> OpenDeferred(IWindowManager& windows, DialogParameters parameters,
                                                      DialogController::ResultCallback callback) {
  // Bridges a callback to a task. The lambda holds a copy of the completion source, which outlives
  // this call, and completing that copy completes the task returned below.
  TaskCompletionSource<std::shared_ptr<IWindowController>> opened;
  windows.DeferredOpen<DialogController>({callback.Owner(),
                                          [opened, callback](const DeferredWindowInfo& info) mutable {
                                            const auto dialog = info.ControllerAs<DialogController>();
                                            // Wiring the buttons comes before TrySetResult, so
                                            // code that resumes on the task finds a dialog that
                                            // can already answer. Without a DialogController the
                                            // task completes with null instead of staying open, so
                                            // callers should be ready for null.
                                            if (dialog) dialog->SetResultCallback(callback);
                                            opened.TrySetResult(dialog);
                                          }},
                                         true, parameters);
  return opened.GetTask();
}

}  // namespace

// The dialog gets no button, no close button and no closing by an outside click, so ending it is
// left to Hide. The controller is kept for that purpose.
void WaitingController::Show() {
  _dialogController = _windowManager->Open<DialogController>(DialogParameters()
                                                                 .WithTitle("Waiting")
                                                                 .WithMessage("Waiting...")
                                                                 .WithCloseButtonActive(false)
                                                                 .WithCloseOnClickOutside(false));
}

void WaitingController::Hide() {
  // Hide may come without an earlier Show, and then there is nothing to close.
  if (_dialogController) _dialogController->Close();
}

// First of two questions that differ only in their texts. The dialog is returned as well as wired
// to the callbacks, so the flow can also handle the window itself.
std::shared_ptr<IWindowController> AccountRemovalUiProvider::OpenConfirmation1Dialog(Action confirmCallback,
                                                                                     Action cancelCallback) {
  auto dialog = _windowManager->Open<DialogController>(
      Question("accountdeletion_confirmation01_title", "accountdeletion_confirmation01_desc"));
  dialog->SetResultCallback(Answer(confirmCallback, cancelCallback));
  return dialog;
}

std::shared_ptr<IWindowController> AccountRemovalUiProvider::OpenConfirmation2Dialog(Action confirmCallback,
                                                                                     Action cancelCallback) {
  auto dialog = _windowManager->Open<DialogController>(
      Question("accountdeletion_confirmation02_title", "accountdeletion_confirmation02_desc"));
  dialog->SetResultCallback(Answer(confirmCallback, cancelCallback));
  return dialog;
}

// The response is not used: a successful removal shows the same text whatever the server has sent
// along.
std::shared_ptr<IWindowController> AccountRemovalUiProvider::OpenSuccessfulResultDialog(
    const AccountRemoval::RemovalResponse&, Action confirmCallback) {
  auto dialog = _windowManager->Open<DialogController>(
      Notice("accountdeletion_success_title", "accountdeletion_success_desc").WithLocalizedButton("btn_ok"));
  dialog->SetResultCallback(Acknowledge(confirmCallback));
  return dialog;
}

std::shared_ptr<IWindowController> AccountRemovalUiProvider::OpenFailedResultDialog(
    const std::optional<AccountRemoval::RemovalResponse>& response, Action confirmCallback) {
  // Before the server was asked there is no code to show, and the dialog says only that it failed.
  const std::int64_t errorCode = response ? response->ErrorCode : 0;
  // The message is set below as finished text and not as a key, since the error code must first be
  // put into the localized sentence. A response with ErrorCode 1203 shows "1203", and no response
  // at all shows "0".
  DialogParameters parameters = Notice("accountdeletion_failed_title", "");
  parameters.WithMessage(Localize("accountdeletion_failed_desc", {{"errorCode", std::to_string(errorCode)}}))
      .WithLocalizedButton("btn_ok");
  auto dialog = _windowManager->Open<DialogController>(parameters);
  dialog->SetResultCallback(Acknowledge(confirmCallback));
  return dialog;
}

std::shared_ptr<IWaitingController> AccountRemovalUiProvider::GetWaitingController() {
  return NewWaitingController(*_diContainer);
}

// Unlike the questions of account removal, this one waits for its turn in the dialog layer. The
// caller therefore gets a task and has no controller until the dialog has really opened.
Task<std::shared_ptr<IWindowController>> SsoUnlinkingUiProvider::OpenConfirmation1Dialog(Action confirmCallback,
                                                                                         Action cancelCallback) {
  return OpenDeferred(*_windowManager,
                      Question("accountdeletion_ssoconfirmation01_title", "accountdeletion_ssoconfirmation01_desc"),
                      Answer(confirmCallback, cancelCallback));
}

Task<std::shared_ptr<IWindowController>> SsoUnlinkingUiProvider::OpenConfirmation2Dialog(Action confirmCallback,
                                                                                         Action cancelCallback) {
  return OpenDeferred(*_windowManager,
                      Question("accountdeletion_ssoconfirmation02_title", "accountdeletion_ssoconfirmation02_desc"),
                      Answer(confirmCallback, cancelCallback));
}

// Opens at once, although the two questions before it are deferred, so the controller can be
// returned without a task.
std::shared_ptr<IWindowController> SsoUnlinkingUiProvider::OpenSuccessfulResultDialog(Action confirmCallback) {
  auto dialog = _windowManager->Open<DialogController>(
      Notice("accountdeletion_ssosuccess_title", "accountdeletion_ssosuccess_desc").WithLocalizedButton("btn_ok"));
  dialog->SetResultCallback(Acknowledge(confirmCallback));
  return dialog;
}

// The error text is accepted but not shown; the player reads the same localized failure message in
// each case.
std::shared_ptr<IWindowController> SsoUnlinkingUiProvider::OpenFailedResultDialog(Action confirmCallback,
                                                                                  const std::optional<std::string>&) {
  auto dialog = _windowManager->Open<DialogController>(
      Notice("accountdeletion_ssofailed_title", "accountdeletion_ssofailed_desc").WithLocalizedButton("btn_ok"));
  dialog->SetResultCallback(Acknowledge(confirmCallback));
  return dialog;
}

std::shared_ptr<IWaitingController> SsoUnlinkingUiProvider::GetWaitingController() {
  return NewWaitingController(*_diContainer);
}

Task<std::shared_ptr<SigningUpWithEmail::ISignUpWindowController>>
SigningUpWithEmailUiProvider::OpenSignUpWithEmailWindow() {
  TaskCompletionSource<std::shared_ptr<SigningUpWithEmail::ISignUpWindowController>> opened;
  // The window takes no parameters here. The flow is expected to call SetSignUpController on the
  // result, because until then the window's SignUp does nothing.
  _windowManager->DeferredOpen<UpdateEmailPasswordWindowController>(
      {this, [opened](const DeferredWindowInfo& info) mutable {
         // A controller of another type gives null, and the task completes with that null.
         opened.TrySetResult(info.ControllerAs<UpdateEmailPasswordWindowController>());
       }});
  co_return co_await opened.GetTask();
}

std::shared_ptr<IWaitingController> SigningUpWithEmailUiProvider::GetWaitingController() {
  return NewWaitingController(*_diContainer);
}

Task<std::shared_ptr<IWindowController>> SigningUpWithEmailUiProvider::OpenFailedResultDialog(Action confirmCallback,
                                                                                              const std::string&) {
  // Title, message and button are literal text here, not localization keys as in the other result
  // dialogs. The error passed in is not shown.
  DialogParameters parameters;
  parameters.WithTitle("Failure")
      .WithMessage("Sign up failed")
      .WithButton("OK")
      .WithCloseButtonActive(false)
      .WithCloseOnClickOutside(false);
  // Differs from Acknowledge: confirm runs only for the first button. The close button and the
  // outside click are switched off above, which leaves OK as the way to answer.
  const DialogController::ResultCallback onButton{confirmCallback.Owner(), [confirmCallback](DialogButton button) {
                                                    if (button == DialogButton::First) confirmCallback();
                                                  }};
  return OpenDeferred(*_windowManager, parameters, onButton);
}

// The pointer is stored without taking ownership. The same controller is also kept as an Object,
// and the other methods check both before they use it. A controller that does not derive from
// Object leaves the second one null, and the window then behaves as if it had no controller.
void UpdateEmailPasswordWindowController::SetSignUpController(SigningUpWithEmail::ISignUpController* signUpController) {
  _signUpController = signUpController;
  _signUpControllerOwner = dynamic_cast<Object*>(signUpController);
}

void UpdateEmailPasswordWindowController::SetCurrentEmail(const std::optional<std::string>& email) {
  // No known email empties the field, so text from an earlier use does not remain.
  Model->Email.Text = email.value_or("");
}

// Checks both fields before it gives up, so the player sees both errors at once. With a bad email
// and a weak password, both are marked and the method returns. With a bad email and a good
// password, only the email is marked and the last line sends nothing. The request goes out only if
// both checks pass.
void UpdateEmailPasswordWindowController::SignUp() {
  if (!_signUpController || !_signUpControllerOwner) return;
  const std::string email = *Model->Email.Text;
  const std::string password = *Model->Password.Text;
  const bool emailValid = _signUpController->CheckIfEmailIsValid(email);
  if (!emailValid) Model->Email.Error = true;
  if (!_signUpController->CheckPasswordStrength(password)) {
    Model->Password.Error = true;
    return;
  }
  if (emailValid) _signUpController->SignUp(email, password);
}

void UpdateEmailPasswordWindowController::ViewOnCloseWindowIntentEvent() {
  // With a controller, closing is a cancellation that the flow decides on, so the window does not
  // close itself. Without one nobody would react, and it closes directly.
  if (_signUpController && _signUpControllerOwner) return _signUpController->Cancel();
  Close();
}

// The window itself is left open under the dialog, so the player can correct the input and try
// again. The error is appended as it comes, without localization.
void UpdateEmailPasswordWindowController::ShowSignUpError(const std::string& error) {
  _windowManager->Open<DialogController>(DialogParameters()
                                             .WithMessage("Sign Up failed: " + error)
                                             .WithCloseButtonActive(false)
                                             .WithCloseOnClickOutside(false)
                                             .WithButton("OK"));
}

void PtdRegisterGuestPresenter::SignUp() {
  // Nothing is returned here. The outcome arrives through RegisterGuestResultEvent, to which
  // OnApplyView has subscribed.
  _loginManager->RegisterGuest(*Model->Email.Text, *Model->Password.Text, SubscribedForNewsletter);
}

void PtdRegisterGuestPresenter::OnApplyView(PtdRegisterGuestView& view) {
  SignUpWithEmailPasswordPresenter::OnApplyView(view);
  // The subscription is bound to WhileShown, because the login manager is injected from outside
  // and its event is not the window's own. The base class applies the view first, so the fields
  // are set up before a result can come in.
  _loginManager->RegisterGuestResultEvent.Subscribe(
      WhileShown, [this](bool success, const std::optional<CV::Framework::HttpClient::ErrorInfo>& errorInfo) {
        OnResult(success, errorInfo);
      });
}

void PtdRegisterGuestPresenter::OnResult(bool success,
                                         const std::optional<CV::Framework::HttpClient::ErrorInfo>& errorInfo) {
  // The guest window closes together with the result dialog, after a failure as well as after a
  // success, and whichever button was pressed.
  WindowManager->Open<DialogController>(SignUpResultDialog(success, errorInfo))
      ->WithResultCallback({this, [this](DialogButton) { Close(); }});
}

void PtdSsoInfoService::Initialize() {
  // The request is repeated on a LoginOkSignal and not made once at startup, since the connections
  // depend on who has signed in.
  _signalSubscriber->Subscribe<LoginOkSignal>(_listening, [this] { _ssoInfoService->GetSsoConnectionInfo(); });
}

namespace {

// Builds the views of the two windows. Both public methods only choose a type and a path, and
// Create does the loading and the injection.
class AccountFlowsFactory final : public Factory {
 public:
  Task<Ref<UpdateEmailPasswordWindowView>> CreateUpdateEmailPasswordView(Ref<Node> parent) {
    return Create<UpdateEmailPasswordWindowView>("Settings/UpdateEmailPasswordPopUp", parent);
  }
  Task<Ref<PtdRegisterGuestView>> CreateRegisterGuestView(Ref<Node> parent) {
    return Create<PtdRegisterGuestView>("Login/RegisterGuest", parent);
  }

 private:
  // Path and parent are taken by value because a coroutine may be suspended while its caller moves
  // on. A reference to a temporary string would then dangle.
  template <class TView>
  Task<Ref<TView>> Create(std::string path, Ref<Node> parent) {
    const Ref<TView> view = co_await _resourceManager->InstantiateAsync<TView>(std::move(path), parent);
    // Injection has to follow the instantiation and precede the return, so that whoever receives
    // the view finds its dependencies filled. If nothing was instantiated, the null is passed on
    // to the caller.
    if (view) DiContainer->InjectInto(*view);
    co_return view;
  }

  Inject<CV::Framework::AssetsManager::IResourceManager> _resourceManager;
};

// Connects the window controllers with the factory. A window that is missing here gets no view
// from these flows, even if its factory method exists.
class AccountFlowsMapper final : public Object, public IInitializable {
 public:
  void Initialize() override {
    // The method is registered, not called, so the view is not loaded yet.
    _registration->Register<UpdateEmailPasswordWindowController>(_factory.Get(),
                                                                 &AccountFlowsFactory::CreateUpdateEmailPasswordView);
    _registration->Register<PtdRegisterGuestPresenter>(_factory.Get(), &AccountFlowsFactory::CreateRegisterGuestView);
  }

 private:
  Inject<AccountFlowsFactory> _factory;
  Inject<IWindowRegistration> _registration;
};

}  // namespace

// Binds the manager of the flow, the factory of its state behaviors, the proxy and the UI
// provider. The other two installers follow the same pattern.
void AccountRemovalInstaller::InstallBindings(Container& container) {
  container.Bind<AccountRemoval::AccountRemovalManager>();
  container.Bind<AccountRemoval::DefaultAccountRemovalStateBehaviorFactory>();
  container.Bind<AccountRemoval::AccountRemovalProxy>();
  container.Bind<AccountRemovalUiProvider>();
}

void SsoUnlinkingInstaller::InstallBindings(Container& container) {
  container.Bind<SsoUnlinking::SsoUnlinkingManager>();
  container.Bind<SsoUnlinking::DefaultSsoUnlinkingStateBehaviorFactory>();
  // The password and email checks are bound only in this installer. A flow that injects them
  // cannot be installed without it, which is why InstallAccountFlows runs all three.
  container.Bind<PasswordStrengthChecker>();
  container.Bind<EmailValidator>();
  container.Bind<SsoUnlinking::SsoUnlinkingProxy>();
  container.Bind<SsoUnlinkingUiProvider>();
}

void SigningUpWithEmailInstaller::InstallBindings(Container& container) {
  container.Bind<SigningUpWithEmail::SigningUpWithEmailManager>();
  container.Bind<SigningUpWithEmail::DefaultSigningUpWithEmailStateBehaviorFactory>();
  container.Bind<SigningUpWithEmail::SignUpWithEmailProxy>();
  container.Bind<SigningUpWithEmailUiProvider>();
}

void InstallAccountFlows(Container& container) {
  AccountRemovalInstaller::InstallBindings(container);
  SsoUnlinkingInstaller::InstallBindings(container);
  SigningUpWithEmailInstaller::InstallBindings(container);
  // Comes with the mapper, which injects it. The single installers leave out both, so using them
  // alone binds the flows but registers no window views.
  container.Bind<AccountFlowsFactory>();
  container.Bind<AccountFlowsMapper>();
}

// Lists the view types by hand. A view added to the factory has to be added here too, and
// ErrorTooltip is included although the factory does not create it.
void RegisterAccountFlowViews() {
  ViewTypes::Register<UpdateEmailPasswordWindowView, PtdRegisterGuestView, Scenes::Settings::ErrorTooltip>();
}

}  // namespace Plumtide::Services::AccountRemovalAndSsoUnlinking

/*
 * Turns the buttons of the login frame and the main window into window changes, login calls and
 * signals. The holder's presenter stores the window in front in CurrentPresenter; the view then
 * refreshes the back button, and going back closes that stored window. Errors from the login
 * manager and from InvalidInputErrorSignal meet in the model's Error, which a change of login
 * state, a new current window or a step back clears. The main presenter reports a choice before it
 * acts on it.
 */
#include "accounts/ui/LoginWindows.h"

#include "accounts/login/ILoginManager.h"
#include "accounts/login/PrivacyAndTerms.h"
#include "accounts/ui/CreateCorvaneUserPresenter.h"
#include "accounts/ui/CreateGuestUserPresenter.h"
#include "accounts/ui/ForgotPasswordPresenter.h"
#include "accounts/ui/LoginCVPresenter.h"
#include "accounts/ui/RegisterGuestPresenter.h"
#include "framework/core/shared/SharedLoginModel.h"
#include "framework/core/signals/SignalBus.h"
#include "ui/dialogs/DialogController.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>

using CV::Framework::Login::Login2::LoginManager;
#endif

using CV::Framework::Core::WindowSystem::Windows::WindowState;
using CV::Framework::SharedModels::Login::LoginState;

namespace CV::Framework::Login::UI {

using namespace Signals;

void LoginHolderView::Awake() {
  _buttonBack->Clicked.Subscribe(this, [this] { BackEvent.Raise(); });
}

void LoginHolderView::OnApplyModel(LoginHolderModel& model) {
  model.CurrentPresenter.Subscribe(this, &LoginHolderView::OnCurrentPresenterChanged);
  model.Error.Subscribe(this, &LoginHolderView::ShowError);
}

void LoginHolderView::OnCurrentPresenterChanged(const Ref<IWindowController>& presenter) {
  // The cast also matches subclasses such as PTDLoginMainPresenter. Once set, the reference stays,
  // so a later main window does not replace it.
  if (presenter && !_loginMainPresenter && dynamic_cast<const LoginMainPresenter*>(presenter.Get())) {
    _loginMainPresenter = presenter;
  }
  // Looked at only now: the main window is hidden when a form on its layer has become the current window.
  _buttonBack->SetActive(_loginMainPresenter && _loginMainPresenter->State() == WindowState::Hide);
}

void LoginHolderView::ShowError(const std::optional<std::string>& error) {
  // An error with empty text counts as no error: the line is hidden and the label emptied, just as
  // for nullopt.
  const bool shown = error && !error->empty();
  if (const Ref<Node> line = _textError->GetNode().Parent()) line->SetActive(shown);
  _textError->SetText(shown ? *error : "");
}

void LoginHolderPresenter::OnOpen() {
  // Comes before the subscriptions below, which are tied to this scope, as is the view's back
  // event.
  _whileOpen.Renew();
  _sharedLoginModel->State().Changed().Subscribe(_whileOpen, [this](LoginState) { SetError(std::nullopt); });
  _loginManager->ErrorOccurredEvent.Subscribe(_whileOpen, [this](const std::string& error) { SetError(error); });
  _signalSubscriber->Subscribe(_whileOpen,
                               [this](const InvalidInputErrorSignal& signal) { SetError(signal.ErrorMessage); });
  _windowManager->ActiveWindowChangedEvent.Subscribe(
      _whileOpen, [this](const Ref<IWindowController>& window) { OnActiveWindowChanged(window); });
  _backKey = {_whileOpen, [this] { return OnBackKey(); }};
  ::Platform::Input::TakeBackKey(_backKey);
}

void LoginHolderPresenter::OnApplyView(LoginHolderView& view) {
  view.BackEvent.Subscribe(_whileOpen, [this] { OnBack(); });
}

void LoginHolderPresenter::OnActiveWindowChanged(const Ref<IWindowController>& window) {
  // In front of the window manager's own taker, which has just stepped forward; it asks the window in front.
  ::Platform::Input::TakeBackKey(_backKey);
  // With no window in front, the current window and its error stay as they are.
  if (!window) return;
  // Dialogs and the system layers come and go over the screens without becoming what back closes.
  if (dynamic_cast<const Framework::UI::DialogController*>(window.Get()) || window->Layer() > WindowLayer::Tooltip) {
    return;
  }
  // Say a form is current and a dialog opens over it and closes. The dialog was passed over above,
  // so the form comes back as the same window and its error text survives.
  if (window == *Model->CurrentPresenter) return;
  Model->CurrentPresenter = window;
  SetError(std::nullopt);
}

// The forms have no close button: the back key takes the way back while the form is in front, and leaves what opens
// over it (a dialog) to the window manager.
bool LoginHolderPresenter::OnBackKey() {
  const Ref<IWindowController> current = *Model->CurrentPresenter;
  // False hands the key on to the next taker. That happens with no view, with the back button off,
  // with no current window, or with another window in front of the current one.
  if (!View || !View->OffersBack() || !current || _windowManager->GetActiveWindow() != current) return false;
  OnBack();
  return true;
}

void LoginHolderPresenter::OnBack() {
  SetError(std::nullopt);
  // CurrentPresenter is not reset here; OnActiveWindowChanged sets it when the window manager
  // reports the next window in front.
  if (const Ref<IWindowController> current = *Model->CurrentPresenter) _windowManager->Close(*current);
}

// Settled at compile time. TARGET_OS_IPHONE is 1 for iPad builds as well, while a Mac build
// defines __APPLE__ but has it at 0 and so gets false.
bool LoginMainView::IsIPhonePlayer() {
#if defined(__APPLE__) && TARGET_OS_IPHONE
  return true;
#else
  return false;
#endif
}

void LoginMainView::Awake() {
  _buttonCreateCVUser->Clicked.Subscribe(this, [this] { ButtonCreateCVUserEvent.Raise(); });
  _buttonFBLogin->Clicked.Subscribe(this, [this] { ButtonFBLoginEvent.Raise(); });
  _buttonCVLogin->Clicked.Subscribe(this, [this] { ButtonCVLoginEvent.Raise(); });
  _buttonGuestLogin->Clicked.Subscribe(this, [this] { ButtonGuestLoginEvent.Raise(); });
  _buttonAppleLogin->Clicked.Subscribe(this, [this] { ButtonAppleLoginUserEvent.Raise(); });
  _buttonTerms->Clicked.Subscribe(this, [this] { ButtonTermsEvent.Raise(); });
}

void LoginMainPresenter::OnApplyView(LoginMainView& view) {
  view.ButtonCVLoginEvent.Subscribe(_whileShown, [this] {
    OnClick(LoginMainClickType::CorvaneLoginClick, Login2::Providers::LoginMethod::Corvane, true);
    _windowManager->Open<LoginCVPresenter>();
  });
  view.ButtonCreateCVUserEvent.Subscribe(_whileShown, [this] {
    OnClick(LoginMainClickType::CreateAccountClick, Login2::Providers::LoginMethod::Corvane, false);
    _windowManager->Open<CreateCorvaneUserPresenter>();
  });
  view.ButtonGuestLoginEvent.Subscribe(_whileShown, [this] { ViewOnButtonGuestLoginEvent(); });
  view.ButtonFBLoginEvent.Subscribe(_whileShown, [this] {
    OnClick(LoginMainClickType::FBLoginClick, Login2::Providers::LoginMethod::Facebook, false);
    LoginManager->FbLogin();
  });
  view.ButtonAppleLoginUserEvent.Subscribe(_whileShown, [this] {
    OnClick(LoginMainClickType::AppleLoginClick, Login2::Providers::LoginMethod::Apple, false);
    LoginManager->AppleLogin();
  });
  // Reading the terms is not a choice of sign-in method, so neither of the two signals is sent.
  view.ButtonTermsEvent.Subscribe(_whileShown, [this] { _privacyAndTermsProvider->ShowPrivacyAndTerms(); });
}

// Subclasses replace this step to treat guests differently. OnClick is private, so an override
// reports the choice through the two protected Send methods.
void LoginMainPresenter::ViewOnButtonGuestLoginEvent() {
  OnClick(LoginMainClickType::GuestLoginClick, Login2::Providers::LoginMethod::Guest, false);
  _windowManager->Open<CreateGuestUserPresenter>();
}

// One click gives two signals. For CreateAccountClick the bus first gets LoginMainClickSignal with
// that value, then LoginTypeSelectedEventSignal with Corvane and false.
void LoginMainPresenter::OnClick(LoginMainClickType clickType, Login2::Providers::LoginMethod method,
                                 bool signInCvAccount) {
  SendUISignal(clickType);
  SendLoginTypeSelectedAnalyticsEvent(method, signInCvAccount);
}

void LoginMainPresenter::SendUISignal(LoginMainClickType clickType) {
  _signalSender->Send(LoginMainClickSignal{.ClickType = clickType});
}

void LoginMainPresenter::SendLoginTypeSelectedAnalyticsEvent(Login2::Providers::LoginMethod loginMethod,
                                                             bool signInCvAccount) {
  _signalSender->Send(
      Events::LoginTypeSelectedEventSignal{.LoginMethod = loginMethod, .SignInCvAccount = signInCvAccount});
}

}  // namespace CV::Framework::Login::UI

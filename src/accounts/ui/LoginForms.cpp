/*
 * Runs the login scene's forms: signing in, making an account, playing as a named guest,
 * recovering a password or name, and registering a guest. A view turns button clicks into events
 * and binds its input fields to the model, so a presenter reads texts and sets error marks on the
 * model without touching the fields. Presenters subscribe in OnApplyView under a scope that is
 * renewed on close, check the input, and then hand it to the login manager. Answers to recovery
 * and guest registration come back later, as signals or an event, and end in a dialog. The text
 * rules at the top are shared with the sign-up template in the header.
 */
#include "accounts/ui/LoginForms.h"

#include "accounts/login/ILoginManager.h"
#include "accounts/login/PrivacyAndTerms.h"
#include "accounts/web/LoginWebSignals.h"
#include "framework/core/signals/SignalBus.h"
#include "platform/device/Characters.h"
#include "platform/text/Strings.h"
#include "ui/dialogs/DialogController.h"

namespace CV::Framework::Login::UI {

using namespace Signals;
using Framework::UI::DialogButton;
using Framework::UI::DialogController;
using Framework::UI::DialogParameters;

namespace {

constexpr std::size_t MinPasswordLength = 3;

bool IsWordCharacter(char32_t character) { return Platform::IsWordCharacter(character); }

/// Consumes one or more of the allowed characters at `at`.
bool TakeRun(const std::u32string& text, std::size_t& at, bool dots) {
  // The position is the caller's own, so the next step of the parse starts where this run stopped.
  // An empty run returns false and leaves it unmoved.
  const std::size_t start = at;
  while (at < text.size() && (IsWordCharacter(text[at]) || text[at] == U'-' || (dots && text[at] == U'.'))) {
    ++at;
  }
  return at > start;
}

}  // namespace

bool MatchesEmailRule(std::string_view email) {
  // Decoding first makes each element a whole code point, so a letter of several bytes counts as
  // one in the group lengths below.
  const std::u32string text = Platform::ToUtf32(email);
  std::size_t at = 0;
  // The bounds test has to come before text[at], since a text without an at sign is consumed to
  // its end by the run.
  if (!TakeRun(text, at, /*dots=*/true) || at >= text.size() || text[at] != U'@') return false;
  ++at;
  if (!TakeRun(text, at, /*dots=*/false)) return false;
  // The name before the at sign may hold dots, which the domain's first word may not: so what follows it must be
  // one or more groups of a dot and two or three word characters, to the end.
  std::size_t groups = 0;
  while (at < text.size()) {
    if (text[at] != U'.') return false;
    ++at;
    std::size_t length = 0;
    while (at < text.size() && IsWordCharacter(text[at])) ++at, ++length;
    if (length < 2 || length > 3) return false;
    ++groups;
  }
  // "ann@mail" never enters the loop, so zero groups must be refused here.
  return groups > 0;
}

// "ab" is too short and "abc" is not. A character outside the basic plane takes two UTF-16 units,
// so one of those plus a letter reaches the minimum of three.
bool IsShorterThanMinimum(std::string_view password) { return Platform::ToUtf16(password).size() < MinPasswordLength; }

void LoginCVView::Awake() {
  _buttonLogin->Clicked.Subscribe(this, [this] { LoginEvent.Raise(); });
  _buttonForgotPassword->Clicked.Subscribe(this, [this] { ForgotPasswordEvent.Raise(); });
}

void LoginCVView::OnApplyModel(LoginCVModel& model) {
  _inputFieldEmail->Bind(model.Email);
  _inputFieldPassword->Bind(model.Password);
}

void LoginCVPresenter::OnApplyView(LoginCVView& view) {
  view.LoginEvent.Subscribe(_whileShown, [this] { OnLogin(); });
  view.ForgotPasswordEvent.Subscribe(_whileShown, [this] { OnForgotPassword(); });
}

// Nothing here looks at why the view closes, so BackClick is reported for any close that arrives.
void LoginCVPresenter::OnCloseView(LoginCVView&) {
  _whileShown.Renew();
  Send(LoginCVClickType::BackClick);
}

void LoginCVPresenter::OnLogin() {
  // The click is reported before the check, so refused attempts count as well.
  Send(LoginCVClickType::LoginClick);
  // Only emptiness is tested. The e-mail rule is not applied, because this field also takes a
  // name. Both results are kept so that two empty fields are marked in one go, with a single
  // message for both.
  const bool noEmail = Model->Email.Text->empty();
  const bool noPassword = Model->Password.Text->empty();
  if (noEmail) Model->Email.Error = true;
  if (noPassword) Model->Password.Error = true;
  if (noEmail || noPassword) {
    _signalSender->Send(InvalidInputErrorSignal{.ErrorMessage = std::string(BlankDataErrorMessage)});
    return;
  }
  Model->Email.Error = false;
  Model->Password.Error = false;
  _loginManager->LoginCvUser(*Model->Email.Text, *Model->Password.Text);
}

void LoginCVPresenter::OnForgotPassword() {
  Send(LoginCVClickType::ResetPasswordClick);
  _windowManager->Open<ForgotPasswordPresenter>();
}

void LoginCVPresenter::Send(LoginCVClickType clickType) {
  _signalSender->Send(LoginCVClickSignal{.ClickType = clickType});
}

void CreateCorvaneUserView::Awake() {
  _buttonCreate->Clicked.Subscribe(this, [this] { CreateEvent.Raise(); });
  _buttonTerms->Clicked.Subscribe(this, [this] { TermsEvent.Raise(); });
  _buttonFBSignIn->Clicked.Subscribe(this, [this] { FBSingInEvent.Raise(); });
}

void CreateCorvaneUserView::OnApplyModel(CreateCorvaneUserModel& model) {
  _inputFieldUsername->Bind(model.Username);
  _inputFieldEmail->Bind(model.Email);
  _inputFieldPassword->Bind(model.Password);
  _inputFieldRepeatPassword->Bind(model.RepeatPassword);
}

void CreateCorvaneUserPresenter::OnApplyView(CreateCorvaneUserView& view) {
  view.CreateEvent.Subscribe(_whileShown, [this] { OnCreate(); });
  view.TermsEvent.Subscribe(_whileShown, [this] { _privacyAndTermsProvider->ShowPrivacyAndTerms(); });
  view.FBSingInEvent.Subscribe(_whileShown, [this] { _loginManager->FbLogin(); });
}

void CreateCorvaneUserPresenter::OnCloseView(CreateCorvaneUserView&) {
  _whileShown.Renew();
  _signalSender->Send(CreateAccountClickSignal{.ClickType = CreateAccountClickType::BackClick});
}

void CreateCorvaneUserPresenter::OnCreate() {
  _signalSender->Send(CreateAccountClickSignal{.ClickType = CreateAccountClickType::CreateClick});
  // CheckInput may mark several fields, but one message is shown, in the order address, password,
  // repeat. With "ab" typed twice both password fields are marked and the message is about length.
  if (!CheckInput()) {
    if (*Model->Email.Error) {
      _loginManager->ShowError("Wrong e-mail.");
    } else if (*Model->Password.Error) {
      _loginManager->ShowError("Password is too short.");
    } else {
      // Reached when the repeat alone is marked. The password then has at least three units, so a
      // repeat that is too short also differs from it and the message still fits.
      _loginManager->ShowError("Password fields does not match.");
    }
    return;
  }
  _loginManager->RegisterCorvaneUser(*Model->Username.Text, *Model->Email.Text, *Model->Password.Text,
                                     SubscribedForNewsletter);
}

bool CreateCorvaneUserPresenter::CheckInput() {
  CreateCorvaneUserModel& model = *Model;
  // The marks must be cleared first: the result is read back from them, so one left by an earlier
  // attempt would refuse a corrected form.
  for (StringWithError* field : {&model.Username, &model.Email, &model.Password, &model.RepeatPassword}) {
    field->Error = false;
  }
  if (!MatchesEmailRule(*model.Email.Text)) model.Email.Error = true;
  if (IsShorterThanMinimum(*model.Password.Text)) model.Password.Error = true;
  if (IsShorterThanMinimum(*model.RepeatPassword.Text)) model.RepeatPassword.Error = true;
  // The comparison is exact. "abc" and "abcd" both pass the length test, and this line marks the
  // repeat.
  if (*model.RepeatPassword.Text != *model.Password.Text) model.RepeatPassword.Error = true;
  return !*model.Email.Error && !*model.Password.Error && !*model.RepeatPassword.Error;
}

void CreateGuestUserView::Awake() {
  _buttonCreate->Clicked.Subscribe(this, [this] { CreateEvent.Raise(); });
}

void CreateGuestUserPresenter::OnApplyView(CreateGuestUserView& view) {
  view.CreateEvent.Subscribe(_whileShown, [this] {
    Send(LoginGuestClickType::LoginClick);
    _loginManager->CreateGuestUser(*Model->Username.Text);
  });
}

void CreateGuestUserPresenter::OnCloseView(CreateGuestUserView&) {
  _whileShown.Renew();
  Send(LoginGuestClickType::BackClick);
}

void CreateGuestUserPresenter::Send(LoginGuestClickType clickType) {
  _signalSender->Send(LoginGuestClickSignal{.ClickType = clickType});
}

void ForgotPasswordView::Awake() {
  _buttonSend->Clicked.Subscribe(this, [this] { SendEvent.Raise(); });
}

void ForgotPasswordPresenter::OnApplyView(ForgotPasswordView& view) {
  view.SendEvent.Subscribe(_whileShown, [this] { OnSend(); });
  // Answers to OnSend arrive as signals rather than return values. The handlers share the button's
  // scope, so they belong to this showing of the form.
  _signalSubscriber->Subscribe(_whileShown, this, &ForgotPasswordPresenter::OnPasswordReset);
  _signalSubscriber->Subscribe(_whileShown, this, &ForgotPasswordPresenter::OnUsernameRecovery);
}

void ForgotPasswordPresenter::OnSend() {
  // Trimming a copy leaves the typed text in the model as it is. An entry of spaces alone becomes
  // empty and is marked instead of sent.
  const std::string entry(Trim(*Model->Email.Text));
  if (entry.empty()) {
    Model->Email.Error = true;
    return;
  }
  Model->Email.Error = false;
  // One field takes either: an address has its name mailed, a name has its password reset.
  if (Contains(entry, "@")) {
    // An at sign anywhere is enough for this branch; the full e-mail rule is not applied.
    _loginManager->RecoverUsername(entry);
  } else {
    _loginManager->ResetPassword(entry);
  }
}

void ForgotPasswordPresenter::OnPasswordReset(const PasswordResetResponse& response) {
  // Stays empty when a failure brings no text; the notice opens all the same.
  std::string message;
  if (response.Success) {
    message = PasswordResetSuccessMessage;
  } else if (response.ErrorInfo && response.ErrorInfo->Message) {
    message = *response.ErrorInfo->Message;
  }
  ShowNotice("Password Reset", message);
}

void ForgotPasswordPresenter::OnUsernameRecovery(const UsernameRecoveryResponse& response) {
  ShowNotice("Username Recovery", UsernameRecoveryMessage(response));
  // The field is emptied after a failure too. After a success the notice asks for the username,
  // which goes into this same field.
  Model->Email.Text = "";
}

// Takes the first source that applies: success, then ErrorMessage, then ErrorInfo. Within
// ErrorMessage, the texts for single fields go before the general one.
std::string ForgotPasswordPresenter::UsernameRecoveryMessage(const UsernameRecoveryResponse& response) {
  if (response.Success) return std::string(UsernameRecoverySuccessMessage);
  if (response.ErrorMessage) {
    const auto& fields = response.ErrorMessage->UserInputErrorMessages;
    if (fields && !fields->empty()) {
      std::string joined;
      // Every text gets a line break, the last included: "Bad name" and "Too long" give "Bad
      // name\nToo long\n". The field names are left out.
      for (const auto& [field, text] : *fields) joined += text + "\n";
      return joined;
    }
    const auto& api = response.ErrorMessage->ApiErrorMessage;
    // An ErrorMessage without usable text ends here with an empty string; ErrorInfo is consulted
    // only when ErrorMessage is absent.
    return api && !IsBlank(*api) ? *api : "";
  }
  if (response.ErrorInfo) {
    return fmt::format("{0} {1}", response.ErrorInfo->Code, response.ErrorInfo->Message.value_or(""));
  }
  return "";
}

// With the close button and outside clicks turned off, the OK button is the way out that these
// parameters leave.
void ForgotPasswordPresenter::ShowNotice(std::string title, std::string message) {
  WindowManager->Open<DialogController>(DialogParameters()
                                            .WithTitle(std::move(title))
                                            .WithMessage(std::move(message))
                                            .WithCloseButtonActive(false)
                                            .WithCloseOnClickOutside(false)
                                            .WithButton("OK"));
}

// The base class calls this only after its CheckInput has passed, so the address and passwords
// already meet the rules.
void RegisterGuestPresenter::SignUp() {
  _loginManager->RegisterGuest(*Model->Email.Text, *Model->Password.Text, SubscribedForNewsletter);
}

void RegisterGuestPresenter::OnApplyView(RegisterGuestView& view) {
  // The base call subscribes to the view's SignUpEvent; without it the button would never lead to
  // SignUp.
  SignUpWithEmailPasswordPresenter::OnApplyView(view);
  _loginManager->RegisterGuestResultEvent.Subscribe(
      WhileShown,
      [this](bool success, const std::optional<HttpClient::ErrorInfo>& errorInfo) { OnResult(success, errorInfo); });
}

// With the default texts, a failure whose reason is "Name taken" reads "Something went
// wrong:\nName taken".
void RegisterGuestPresenter::OnResult(bool success, const std::optional<HttpClient::ErrorInfo>& errorInfo) {
  // However the notice ends, the form ends with it.
  WindowManager->Open<DialogController>(SignUpResultDialog(success, errorInfo))
      ->WithResultCallback({this, [this](DialogButton) { Close(); }});
}

}  // namespace CV::Framework::Login::UI

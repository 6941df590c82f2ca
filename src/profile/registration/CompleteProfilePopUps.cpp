/*
 * Leads the player from the offer of a bonus through the profile form and the email verification
 * to the claimed reward. The form's view checks address and password and raises ConfirmClicked;
 * its controller registers a guest first, then stores the fields and then asks for the
 * verification mail. Each step listens under the _replies scope and renews it once answered, so
 * only the answer now expected is heard. _cachedParameters holds the submitted values and also
 * marks a submission as under way. Once the profile counts as completed, the verification window
 * gives way to the success window, whose claim can open the reward overview.
 */
#include "profile/registration/CompleteProfilePopUps.h"

#include <algorithm>

#include "accounts/login/ILoginManager.h"
#include "accounts/web/LoginWebSignals.h"
#include "framework/config/localization/LocalizationManager.h"
#include "framework/core/extensions/LanguageExtensions.h"
#include "framework/core/shared/IUserModel.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "platform/device/SystemInfo.h"
#include "platform/scene/ViewTypes.h"
#include "platform/text/Strings.h"
#include "profile/registration/CountryInfoManager.h"
#include "shop/catalog/IShopModel.h"
#include "shop/catalog/domain/ShopEntities.h"
#include "social/gifts/GiftSignals.h"
#include "social/gifts/IGiftService.h"
#include "social/gifts/IGiftServiceModel.h"
#include "ui/bag/ShopExtensions.h"
#include "ui/toasts/ErrorToastData.h"
#include "ui/topbar/TopBarComponentPresenter.h"

using CV::Framework::Core::WindowSystem::Windows::WindowState;

namespace CV::Framework::RegistrationBonus {
namespace {

using Plumtide::Scenes::Generic::UI::ErrorToast::ErrorToastData;

// A field can be empty in two ways: as an empty string or as the value that stands for no entry.
// Without the second test that value would appear in the form as if the player had typed it.
bool IsEmptyField(const std::string& value) {
  return value.empty() || value == CompleteProfilePopupView::EmptyUserFieldValue;
}

// The error and its message may each be absent; both cases give an empty string.
std::string MessageOf(const std::optional<HttpClient::Rest::ErrorInfo>& error) {
  return error ? error->Message.value_or("") : "";
}

}  // namespace

void RegistrationBonusPopupController::OnApplyView(RegistrationBonusPopupView& view) {
  // The offer closes and the form opens without parameters, since the form's controller collects
  // its own data in OnApplyInputData.
  view.ContinueEvent.Subscribe(_whileOpen, [this] {
    Close();
    _manager->ShowCompleteProfilePopup(nullptr);
  });
}

void CompleteProfilePopupView::OnStartEvent() {
  _registerButton->Clicked.Subscribe(this, [this] { Register(); });
  // One gender or none.
  _maleToggle->ValueChanged.Subscribe(this, [this](bool on) {
    // Changed without notifying, so that clearing one toggle does not call the other's handler.
    // Switching a toggle off leaves the other alone, which is how none can be chosen.
    if (on) _femaleToggle->SetIsOnWithoutNotify(false);
  });
  _femaleToggle->ValueChanged.Subscribe(this, [this](bool on) {
    if (on) _maleToggle->SetIsOnWithoutNotify(false);
  });
}

void CompleteProfilePopupView::OnApplyModel(CompleteProfilePopupModel& model) {
  // Kept for Register, which needs it to tell an untouched phone field from a real number.
  _phoneDiallingCode = model.PhoneDiallingCode;
  // A default record stands in for missing user info, so the lines below need no test for it.
  const Users::Rest::DataTransferObject::UserInfo info =
      model.UserInfo.value_or(Users::Rest::DataTransferObject::UserInfo());
  _maleToggle->SetIsOnWithoutNotify(info.Gender == MaleGender);
  _femaleToggle->SetIsOnWithoutNotify(info.Gender == FemaleGender);
  if (!IsEmptyField(info.FirstName)) _firstNameInputField->SetText(info.FirstName);
  if (!IsEmptyField(info.LastName)) _lastNameInputField->SetText(info.LastName);
  // Without a stored number the field starts with the dialling code, and the player only has to
  // add the rest.
  _phoneNumberInputField->SetText(IsEmptyField(info.PhoneNumber) ? model.PhoneDiallingCode : info.PhoneNumber);
  if (!IsEmptyField(info.BirthDate)) {
    const std::vector<std::string> parts = Split(info.BirthDate, BirthDateSeparator);
    // The parts are taken as day, month and year in that order, and reading up to parts[2] relies
    // on the required count being at least three. A date with another number of parts leaves the
    // fields alone.
    if (std::ssize(parts) == BirthDateCountOfValue) {
      _dayInputField->SetText(parts[0]);
      _monthInputField->SetText(parts[1]);
      _yearInputField->SetText(parts[2]);
    }
  }
  if (!IsEmptyField(info.Email)) _emailInputField->SetText(info.Email);

  // The asterisk is joined to the looked-up text, which is why this label cannot take a key as the
  // ones below do.
  _emailPasswordLabel->SetText(Localization::Core::Localize("lbl_emailpassword") + DescriptionAsterisk);
  _firstNameLabel->SetTextKey("lbl_firstname");
  _lastNameLabel->SetTextKey("lbl_lastname");
  _phoneNumberLabel->SetTextKey("lbl_phonenumber");
  _birthdayLabel->SetTextKey("lbl_birthday");
  _genderLabel->SetTextKey("lbl_gender");
  // A player who is no longer a guest has a password already, so both fields are locked with the
  // same placeholder. It has to be non-empty, because Register still checks that both are filled
  // and equal; Confirm then skips the registration.
  if (!model.IsGuest) {
    for (InputField* field : {&*_passwordInputField, &*_confirmPasswordInputField}) {
      field->SetText(NonEditablePasswordPlaceholder);
      field->SetInteractable(false);
    }
    _registerButtonLabel->SetTextKey(NonGuestRegisterButtonText);
  }
}

// Only the address and the password are checked here; the server judges the rest.
void CompleteProfilePopupView::Register() {
  const std::string email = _emailInputField->Text();
  const std::string password = _passwordInputField->Text();
  const std::string confirmation = _confirmPasswordInputField->Text();
  // The checks stop at the first failure, so the player sees one tooltip at a time, in the order
  // address, password, confirmation.
  if (email.empty()) return _emailTooltip->Activate("error_input_emptyfield");
  if (password.empty()) return _passwordTooltip->Activate("error_input_passwordfieldempty");
  if (confirmation.empty()) return _confirmPasswordTooltip->Activate("error_input_passwordconfirmfieldempty");
  if (password != confirmation) return _confirmPasswordTooltip->Activate("error_input_passwordmismatch");

  ProfileParameters parameters{.FirstName = _firstNameInputField->Text(),
                               .LastName = _lastNameInputField->Text(),
                               .BirthDay = _dayInputField->Text(),
                               .BirthMonth = _monthInputField->Text(),
                               .BirthYear = _yearInputField->Text(),
                               .Email = email,
                               .Password = password};
  // With neither toggle on, IsMale is not assigned and keeps its initial state.
  if (_maleToggle->IsOn())
    parameters.IsMale = true;
  else if (_femaleToggle->IsOn())
    parameters.IsMale = false;
  const std::string phone = _phoneNumberInputField->Text();
  // A field that holds just the dialling code counts as no number. If the code is +49, then +49 is
  // sent as an empty text, while +4930123 is sent whole.
  parameters.PhoneNumber = phone == _phoneDiallingCode ? "" : phone;
  ConfirmClicked.Raise(parameters);
}

// Collects what the view shows when it opens. The user info is set first, because the dialling
// code is looked up from its country.
void CompleteProfilePopupController::OnApplyInputData() {
  Model->UserInfo = *_serviceModel->UserInfo();
  Model->IsGuest = *_userModel->Guest();
  Model->PhoneDiallingCode =
      _countryInfo->GetPhoneCodeByCountryCode(Model->UserInfo ? Model->UserInfo->CountryCode : "");
}

void CompleteProfilePopupController::OnApplyView(CompleteProfilePopupView& view) {
  view.ConfirmClicked.Subscribe(_whileOpen, [this](const ProfileParameters& parameters) { Confirm(parameters); });
  // The placeholder follows the device's language, whose two-letter code is raised to upper case
  // and used as a country code: de becomes DE. The prefilled dialling code follows the player's
  // stored country instead, so the two can differ.
  const std::string language = ToUpper(Core::Extensions::ToTwoLetterCode(Platform::SystemInfo::Language()));
  view.SetPhoneNumberPlaceholder(_countryInfo->GetPhoneCodeByCountryCode(language));
}

void CompleteProfilePopupController::OnCloseView(CompleteProfilePopupView&) {
  // Ends both the view's events and any answer still awaited, so a late answer does not act on a
  // closed form.
  _whileOpen.Renew();
  _replies.Renew();
}

void CompleteProfilePopupController::Confirm(ProfileParameters parameters) {
  // A submission under way blocks another one, so a double click does not register or store twice.
  // A refusal empties the cache and opens the way again.
  if (_cachedParameters) return;
  _cachedParameters = std::move(parameters);
  if (!Model->IsGuest) return StoreFields();
  // Subscribed before the login manager is called, so that an answer raised at once is not missed.
  // Players who are not guests never come this far.
  _signalSubscriber->Subscribe(_replies, this, &CompleteProfilePopupController::OnGuestRegistered);
  _loginManager->RegisterGuest(_cachedParameters->Email, _cachedParameters->Password, true);
}

void CompleteProfilePopupController::OnGuestRegistered(
    const Login::Rest::Response::RegisterGuestUserResponse& response) {
  // Clears the scope, so that StoreFields starts with only its own two subscriptions.
  _replies.Renew();
  if (response.Success) {
    // A second try, after the server refused a field, must not register the account again.
    Model->IsGuest = false;
    return StoreFields();
  }
  // Emptied so that the player can correct the form and send it again.
  _cachedParameters.reset();
  // The answer may come when there is no view left to show the error on.
  if (!View) return;
  const std::string key = MessageOf(response.ErrorInfo);
  const int code = response.ErrorInfo ? response.ErrorInfo->Code : 0;
  // The codes in PasswordErrorCodes put the message at the password field; a refusal with any
  // other code is shown at the address.
  if (std::ranges::find(PasswordErrorCodes, code) != std::end(PasswordErrorCodes)) return View->ShowPasswordError(key);
  View->ShowEmailError(key);
}

void CompleteProfilePopupController::StoreFields() {
  // Success and refusal are separate signals, so both are awaited in one scope. Whichever comes
  // first ends both subscriptions, because each handler begins by renewing the scope.
  _signalSubscriber->Subscribe<SetCommonUserInfoSuccessfulSignal>(_replies, [this](const auto&) { OnFieldsStored(); });
  _signalSubscriber->Subscribe(_replies,
                               [this](const SetCommonUserInfoFailedSignal& failed) { OnFieldsRefused(failed.Errors); });
  // A false result is treated as stored: the flow goes on to the mail without waiting for either
  // signal.
  if (!_service->SetProfileParameters(*_cachedParameters)) OnFieldsStored();
}

void CompleteProfilePopupController::OnFieldsStored() {
  // Drops the two subscriptions of the storing step before the one for the mail is made.
  _replies.Renew();
  _signalSubscriber->Subscribe(_replies, [this](const VerifyEmailResponse& response) {
    _replies.Renew();
    const std::string email = response.VerifyingEmail;
    const bool failed = !response.Success;
    const std::string message = MessageOf(response.ErrorInfo);
    // The form closes even if the mail could not be sent. The fields are stored by then and the
    // next window offers to send the mail again, so a failure is only told in a toast.
    Close();
    auto parameters = std::make_shared<VerifyEmailPopupParameters>();
    parameters->VerifyingEmail = email;
    _manager->ShowVerifyEmailPopup(parameters);
    if (failed && _toastManager)
      _toastManager->OpenToast(ErrorToastData("Error sending verification mail: " + message));
  });
  // Called after the subscription is made. The cache stays filled, so further clicks on the form
  // are ignored while the answer is awaited.
  _service->VerifyEmail(_cachedParameters->Email, "");
}

void CompleteProfilePopupController::OnFieldsRefused(const std::optional<FieldMap>& errors) {
  _replies.Renew();
  // Emptied before the errors are looked at, so the form can be sent again even if the refusal
  // names no field.
  _cachedParameters.reset();
  if (!errors) return;
  // One refusal can name several fields, and each gets its own message, unlike the checks in
  // Register.
  for (const auto& [field, key] : *errors) ShowFieldError(field, key);
}

void CompleteProfilePopupController::ShowFieldError(const std::string& field, const std::string& key) {
  if (!View) return;
  if (field == FirstNameErrorKey) return View->ShowFirstNameError(key);
  if (field == LastNameErrorKey) return View->ShowLastNameError(key);
  if (field == PhoneNumberErrorKey) return View->ShowPhoneNumberError(key);
  if (field == BirthDateErrorKey) return View->ShowBirthDateError(key);
  // Any other field, even one that the form does not show, is reported at the address, so that its
  // error is not lost.
  View->ShowEmailError(key);
}

void VerifyEmailPopupView::OnApplyModel(VerifyEmailPopupModel& model) {
  // Without parameters the address is shown as empty.
  _emailText->SetText(model.Parameters ? model.Parameters->VerifyingEmail : "");
  // The three states exclude one another: Idle offers to send again, Pending shows the waiting
  // part and EmailSent the result. A new state would hide all of them until it gets a line here.
  model.State.Subscribe(this, [this](VerifyEmailPopupState state) {
    _resendButton->SetActive(state == VerifyEmailPopupState::Idle);
    _resendInfo->SetActive(state == VerifyEmailPopupState::Idle);
    _pendingPart->SetActive(state == VerifyEmailPopupState::Pending);
    _resultPart->SetActive(state == VerifyEmailPopupState::EmailSent);
  });
}

void VerifyEmailPopupController::OnApplyInputData() {
  // Follows the verification info from the moment the data is applied, so the window reacts by
  // itself once the profile is completed.
  _serviceModel->EmailVerificationInfo().Subscribe(
      _whileInjected, [this](const std::optional<Users::Rest::DataTransferObject::EmailVerificationInfo>& info) {
        // Passes over missing info, any other profile state and a window that is already closed.
        if (!info || info->State != ProfileState::completed || State() == WindowState::Close) return;
        // Ended before the success window is opened, so another update of the info cannot open it
        // a second time.
        _whileInjected.Renew();
        Close();
        if (WindowManager) WindowManager->Open<RegistrationSuccessfulPopupController>();
      });
}

void VerifyEmailPopupController::OnApplyView(VerifyEmailPopupView& view) {
  view.ResendEmailEvent.Subscribe(this, [this] { Resend(); });
}

void VerifyEmailPopupController::Resend() {
  // Drops the listener of an earlier request, so that one answer is not handled twice.
  _replies.Renew();
  _signalSubscriber->Subscribe(_replies, [this](const VerifyEmailResponse& response) {
    _replies.Renew();
    if (response.Success) Model->State = VerifyEmailPopupState::EmailSent;
  });
  _service->VerifyEmail(Model->Parameters ? Model->Parameters->VerifyingEmail : "", "");
  Model->State = VerifyEmailPopupState::Pending;
}

void RegistrationSuccessfulPopupView::OnApplyModel(RegistrationSuccessfulPopupModel& model) {
  // While the claim is under way the button is locked and the loader is shown, so the player
  // cannot claim again.
  model.IsWaitingForMessage.Subscribe(this, [this](bool waiting) {
    _claimButton->SetInteractable(!waiting);
    _loaderImage->SetActive(waiting);
  });
}

void RegistrationSuccessfulPopupController::OnApplyView(RegistrationSuccessfulPopupView& view) {
  view.ClaimEvent.Subscribe(_whileOpen, [this] { Claim(); });
  // Subscribed when the window opens and not on the click, so the handler is in place before any
  // claim is sent.
  _signalSubscriber->Subscribe(_whileOpen, this, &RegistrationSuccessfulPopupController::OnClaimed);
}

void RegistrationSuccessfulPopupController::Claim() {
  const auto& gifts = *_giftModel->UnclaimedWebGifts();
  // Gifts that have not been loaded and an empty list are treated alike: there is nothing to
  // claim, and the window just closes.
  if (!gifts || gifts->empty()) return Close();
  // A handle that was taken has to be given back. OnClaimed either returns it or passes it on to
  // the reward overview.
  if (_topBar) _topBarOperationHandle = _topBar->GetManualOperationHandle();
  _giftService->ClaimWebGifts();
  Model->IsWaitingForMessage = true;
}

// Closing is deferred, so the signal and what this handler took before it stay valid to its end.
void RegistrationSuccessfulPopupController::OnClaimed(const Gifts::WebGiftsClaimedSignal& claimed) {
  IWindowManager* const manager = WindowManager.Get();
  const Ref<Plumtide::Scenes::Generic::UI::TopBar::TopBarComponentPresenter> topBar = _topBar;
  // The exchange empties the member, so from here on this method alone holds the handle and a
  // second signal could not return it again.
  const std::optional<std::uint32_t> handle = std::exchange(_topBarOperationHandle, std::nullopt);
  Close();
  // A failure is reported but does not end the method, because the top bar's handle still has to
  // be dealt with.
  if (!claimed.Success && _toastManager)
    _toastManager->OpenToast(ErrorToastData("Claiming gift failed: " + MessageOf(claimed.ErrorInfo)));

  // Picks the first gift that has a bundle: for the bundle ids 0, 7 and 9 it is the one with 7,
  // and the last is not shown.
  const auto gift = std::ranges::find_if(claimed.Gifts, [](const Gifts::WebGift& each) { return each.BundleId > 0; });
  // Null when no gift has a bundle; a lookup that finds nothing is caught by the same test below.
  const auto bundle =
      gift != claimed.Gifts.end() ? _shopModel->TryGetEntity<Shop::Data::Entities::Bundle>(gift->BundleId) : nullptr;
  if (bundle && manager) {
    const auto overview = manager->Open<RegistrationRewardOverviewController>(
        std::make_shared<Inventory::UI::RewardOverview::RewardOverviewWindowParameters>(
            Plumtide::PlatformClient::Extensions::ShopExtensions::GetBundleContent(std::vector{bundle})),
        true);
    // The handle passes to the overview, which is why this branch returns before the line that
    // would give it back.
    if (handle) overview->SetTopBarOperationHandle(*handle);
    return;
  }
  // No overview was opened, so the handle goes back here; otherwise the top bar would remain under
  // manual operation.
  if (handle && topBar) topBar->ReturnManualOperationHandle(*handle);
}

// Like the methods after it, passes the parent on and returns the task without waiting for it, so
// the view is there only once that task completes.
Task<Ref<CompleteProfilePopupView>> CompleteProfilePopupFactory::CreateCompleteProfilePopup(Ref<Node> parent) {
  return InstantiateObject<CompleteProfilePopupView>("CommonUI/Profile/CompleteProfile/CompleteProfilePopUp",
                                                     std::move(parent));
}

Task<Ref<RegistrationBonusPopupView>> CompleteProfilePopupFactory::CreateRegistrationBonusPopup(Ref<Node> parent) {
  return InstantiateObject<RegistrationBonusPopupView>("CommonUI/Profile/CompleteProfile/RegistrationBonusDialog",
                                                       std::move(parent));
}

Task<Ref<RegistrationSuccessfulPopupView>> CompleteProfilePopupFactory::CreateRegistrationSuccessfulPopup(
    Ref<Node> parent) {
  return InstantiateObject<RegistrationSuccessfulPopupView>(
      "CommonUI/Profile/CompleteProfile/RegistrationSuccessfulDialog", std::move(parent));
}

Task<Ref<VerifyEmailPopupView>> CompleteProfilePopupFactory::CreateVerifyEmailPopup(Ref<Node> parent) {
  return InstantiateObject<VerifyEmailPopupView>("CommonUI/Profile/CompleteProfile/VerifyEmailDialog",
                                                 std::move(parent));
}

// Uses the view class of the general reward overview; only the resource belongs to this flow.
Task<Ref<Plumtide::Scenes::Generic::UI::RewardOverview::PtdRewardOverviewWindowView>>
CompleteProfilePopupFactory::CreateRegistrationRewardOverview(Ref<Node> parent) {
  return InstantiateObject<Plumtide::Scenes::Generic::UI::RewardOverview::PtdRewardOverviewWindowView>(
      "CommonUI/Profile/CompleteProfile/RegistrationRewardOverlay", std::move(parent));
}

// Pairs each controller with the method that makes its view, and a window needs its entry here
// before it can be opened. The factory is passed as a pointer, so it has to live as long as
// windows are made through it.
void RegisterCompleteProfileWindows(IWindowRegistration& registration, CompleteProfilePopupFactory& factory) {
  registration.Register<CompleteProfilePopupController>(&factory,
                                                        &CompleteProfilePopupFactory::CreateCompleteProfilePopup);
  registration.Register<RegistrationBonusPopupController>(&factory,
                                                          &CompleteProfilePopupFactory::CreateRegistrationBonusPopup);
  registration.Register<RegistrationSuccessfulPopupController>(
      &factory, &CompleteProfilePopupFactory::CreateRegistrationSuccessfulPopup);
  registration.Register<VerifyEmailPopupController>(&factory, &CompleteProfilePopupFactory::CreateVerifyEmailPopup);
  registration.Register<RegistrationRewardOverviewController>(
      &factory, &CompleteProfilePopupFactory::CreateRegistrationRewardOverview);
}

// Registers the four view types of this flow's own windows. The view of the reward overview comes
// from another module and is not in the list.
void RegisterCompleteProfileViews() {
  ViewTypes::Register<RegistrationBonusPopupView, CompleteProfilePopupView, VerifyEmailPopupView,
                      RegistrationSuccessfulPopupView>();
}

}  // namespace CV::Framework::RegistrationBonus

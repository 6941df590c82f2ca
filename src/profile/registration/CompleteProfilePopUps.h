/*
 * Each window pairs a controller with a view, and where it has state of its own, a model. The view
 * raises an event for a button or a filled form, the controller works with the injected services,
 * and the model carries the state that the view displays. The services answer later, so
 * controllers tie what they listen to to scopes, which are renewed when a view closes or the
 * window is disposed of. The factory makes the views under a parent node, and the two free
 * functions at the end register windows and views.
 */
#pragma once

// The windows through which a player collects the registration bonus: the invitation, the form, the verify-e-mail
// pop-up, the claim of the gift and the overview of what it held.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/PtdFactory.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowView.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "profile/registration/RegistrationBonusManager.h"
#include "ui/rewardoverview/PtdRewardOverviewWindow.h"
#include "ui/tooltip/ErrorTooltip.h"
#include "ui/topbar/TopBarAttaching.h"
#include "ui/topbar/TopBarComponentPresenter.h"

namespace CV::Framework::Login::Rest::Response {
struct RegisterGuestUserResponse;
}  // namespace CV::Framework::Login::Rest::Response
namespace CV::Framework::Login::Login2 {
class ILoginManager;
}  // namespace CV::Framework::Login::Login2
namespace CV::Framework::Gifts {
class IGiftService;
struct WebGiftsClaimedSignal;
}  // namespace CV::Framework::Gifts
namespace CV::Framework::Shop {
class IShopModel;
}
namespace CV::Framework::ToastNotifications::Managers {
class IToastManager;
}

namespace CV::Framework::RegistrationBonus {

using WindowSystem::Windows::WindowController;
using WindowSystem::Windows::WindowModel;
using WindowSystem::Windows::WindowView;

class ICountryInfoManager;
using Plumtide::Scenes::Generic::UI::RewardOverview::PtdRewardOverviewWindowController;
using Plumtide::Scenes::Generic::UI::RewardOverview::PtdRewardOverviewWindowView;
using Plumtide::Scenes::Settings::ErrorTooltip;

class RegistrationBonusPopupView final : public WindowView<WindowModel> {
 public:
  Event<> ContinueEvent;

 private:
  void OnStartEvent() override {
    // The click is passed on as an event of the view, so the controller doesn't depend on which
    // widget raised it.
    _continueButton->Clicked.Subscribe(this, [this] { ContinueEvent.Raise(); });
  }

  Wired<Button> _continueButton{this, "continueButton"};
};

/// Leads to the form.
class RegistrationBonusPopupController final : public WindowController<RegistrationBonusPopupView, WindowModel> {
 public:
  WindowLayer Layer() const override { return WindowLayer::PopUp; }

 private:
  void OnApplyView(RegistrationBonusPopupView& view) override;
  // What was tied to the scope ends with this opening, so a window that is opened again doesn't
  // answer one click twice.
  void OnCloseView(RegistrationBonusPopupView&) override { _whileOpen.Renew(); }

  Inject<IRegistrationBonusManager> _manager;
  Scope _whileOpen{this};
};

class CompleteProfilePopupModel final : public WindowModel {
 public:
  std::optional<Users::Rest::DataTransferObject::UserInfo> UserInfo;
  bool IsGuest = true;
  std::string PhoneDiallingCode;
};

// The view holds the input fields and hands their contents over as one ProfileParameters through
// ConfirmClicked. Errors travel the other way: the caller passes a key to the Show method of the
// field it concerns.
class CompleteProfilePopupView final : public WindowView<CompleteProfilePopupModel> {
 public:
  static constexpr const char* DescriptionAsterisk = "*";
  static constexpr char BirthDateSeparator = '-';
  // A date has a part for each of the day, month and year fields. Whatever their order, two
  // separators make three parts, as in "17-05-1990".
  static constexpr int BirthDateCountOfValue = 3;
  static constexpr const char* MaleGender = "M";
  static constexpr const char* FemaleGender = "F";
  // The marker is the word "false" and not an empty string, so a test with empty() doesn't
  // recognise it.
  static constexpr const char* EmptyUserFieldValue = "false";
  static constexpr const char* NonEditablePasswordPlaceholder = "password";
  static constexpr const char* NonGuestRegisterButtonText = "btn_confirm";

  /// What the form holds, once its checks pass.
  Event<ProfileParameters> ConfirmClicked;

  // Each of these six methods activates one tooltip and leaves the others as they are, so errors
  // of several fields can be shown together.
  void ShowFirstNameError(std::string_view key) { _firstNameTooltip->Activate(key); }
  void ShowLastNameError(std::string_view key) { _lastNameTooltip->Activate(key); }
  void ShowPhoneNumberError(std::string_view key) { _phoneNumberTooltip->Activate(key); }
  void ShowBirthDateError(std::string_view key) { _birthDateTooltip->Activate(key); }
  void ShowEmailError(std::string_view key) { _emailTooltip->Activate(key); }
  void ShowPasswordError(std::string_view key) { _passwordTooltip->Activate(key); }
  InputField& PhoneNumberInputField() const { return *_phoneNumberInputField; }
  void SetPhoneNumberPlaceholder(const std::string& text) { _phoneNumberPlaceholder->SetText(text); }

 private:
  void OnStartEvent() override;
  void OnApplyModel(CompleteProfilePopupModel& model) override;
  void Register();

  Wired<Label> _genderLabel{this, "genderLabel"};
  Wired<Toggle> _maleToggle{this, "maleToggle"};
  Wired<Toggle> _femaleToggle{this, "femaleToggle"};
  Wired<Label> _firstNameLabel{this, "firstNameLabel"};
  Wired<InputField> _firstNameInputField{this, "firstNameInputField"};
  Wired<ErrorTooltip> _firstNameTooltip{this, "firstNameTooltip"};
  Wired<Label> _lastNameLabel{this, "lastNameLabel"};
  Wired<InputField> _lastNameInputField{this, "lastNameInputField"};
  Wired<ErrorTooltip> _lastNameTooltip{this, "lastNameTooltip"};
  Wired<Label> _phoneNumberLabel{this, "phoneNumberLabel"};
  Wired<InputField> _phoneNumberInputField{this, "phoneNumberInputField"};
  Wired<Label> _phoneNumberPlaceholder{this, "phoneNumberPlaceholder"};
  Wired<ErrorTooltip> _phoneNumberTooltip{this, "phoneNumberTooltip"};
  Wired<Label> _birthdayLabel{this, "birthdayLabel"};
  Wired<InputField> _dayInputField{this, "dayInputField"};
  Wired<InputField> _monthInputField{this, "monthInputField"};
  Wired<InputField> _yearInputField{this, "yearInputField"};
  Wired<ErrorTooltip> _birthDateTooltip{this, "birthDateTooltip"};
  Wired<Label> _emailPasswordLabel{this, "emailPasswordLabel"};
  Wired<InputField> _emailInputField{this, "emailInputField"};
  Wired<InputField> _passwordInputField{this, "passwordInputField"};
  Wired<InputField> _confirmPasswordInputField{this, "confirmPasswordInputField"};
  Wired<ErrorTooltip> _emailTooltip{this, "emailTooltip"};
  Wired<ErrorTooltip> _passwordTooltip{this, "passwordTooltip"};
  // Unlike the other tooltips it has no public Show method, so only the view itself can activate
  // it. The two password fields to compare are private to the view as well.
  Wired<ErrorTooltip> _confirmPasswordTooltip{this, "confirmPasswordTooltip"};
  Wired<Button> _registerButton{this, "registerButton"};
  Wired<Label> _registerButtonLabel{this, "registerButtonLabel"};
  // The view's own copy, so a later change of the model's code doesn't reach it by itself.
  std::string _phoneDiallingCode;
};

/// Registers a guest, stores the fields and sends the verification mail, then gives way to the verify-e-mail pop-up.
class CompleteProfilePopupController final
    : public WindowController<CompleteProfilePopupView, CompleteProfilePopupModel> {
 public:
  WindowLayer Layer() const override { return WindowLayer::PopUp; }

  // Names of the form's fields as an error report gives them, each with a Show method in the view.
  // The password has no name here, as its errors are known by the numeric codes below.
  static constexpr const char* FirstNameErrorKey = "firstName";
  static constexpr const char* LastNameErrorKey = "lastName";
  static constexpr const char* PhoneNumberErrorKey = "phoneNumber";
  static constexpr const char* BirthDateErrorKey = "birthDate";
  static constexpr const char* EmailErrorKey = "email";
  /// The web API's codes of a refused password.
  static constexpr int PasswordErrorCodes[]{3205, 3206};

 private:
  void OnApplyInputData() override;
  void OnApplyView(CompleteProfilePopupView& view) override;
  void OnCloseView(CompleteProfilePopupView&) override;
  // Takes the fields by value, as the submission goes on after the event has returned and
  // _cachedParameters keeps them for that time.
  void Confirm(ProfileParameters parameters);
  void OnGuestRegistered(const Login::Rest::Response::RegisterGuestUserResponse& response);
  void StoreFields();
  void OnFieldsStored();
  // No map at all differs from an empty one: a refusal can come without naming a field, so test
  // the optional before walking through it.
  void OnFieldsRefused(const std::optional<FieldMap>& errors);
  void ShowFieldError(const std::string& field, const std::string& key);

  Inject<IRegistrationBonusServiceModel> _serviceModel;
  Inject<IRegistrationBonusService> _service;
  Inject<IRegistrationBonusManager> _manager;
  Inject<CV::Framework::SharedModels::User::IUserModel> _userModel;
  Inject<ICountryInfoManager> _countryInfo;
  Inject<Login::Login2::ILoginManager> _loginManager;
  Inject<ISignalSubscriber> _signalSubscriber;
  InjectOptional<ToastNotifications::Managers::IToastManager> _toastManager;
  /// Present while a submission runs.
  std::optional<ProfileParameters> _cachedParameters;
  Scope _whileOpen{this};
  // Kept apart from _whileOpen, so that handlers of replies can be dropped without touching the
  // view's subscriptions, and the other way round.
  Scope _replies{this};
};

enum class VerifyEmailPopupState { Idle, Pending, EmailSent };
// Repeats the enumerators by name, so a state added above must be added here as well.
DESCRIBE_ENUM(VerifyEmailPopupState, Idle, Pending, EmailSent)

struct VerifyEmailPopupParameters final : IWindowParameters, IVerifyEmailPopupParameters {
  const std::string& EmailTemplate() const override { return Template; }

  // Not part of the interface, so it has to be set on this struct before the pointer is passed on
  // as an IVerifyEmailPopupParameters.
  std::string VerifyingEmail;
  std::string Template;
};

class VerifyEmailPopupModel final : public WindowSystem::Windows::ParameterizedWindowModel<VerifyEmailPopupParameters> {
 public:
  // Reactive, so a change from Pending to EmailSent can reach the view while it is open, without
  // the model being applied anew.
  ReactiveProperty<VerifyEmailPopupState> State{VerifyEmailPopupState::Idle};
};

class VerifyEmailPopupView final : public WindowView<VerifyEmailPopupModel> {
 public:
  Event<> ResendEmailEvent;

 private:
  void OnStartEvent() override {
    _resendButton->Clicked.Subscribe(this, [this] { ResendEmailEvent.Raise(); });
  }
  void OnApplyModel(VerifyEmailPopupModel& model) override;

  Wired<Label> _emailText{this, "emailText"};
  Wired<Button> _resendButton{this, "resendButton"};
  Wired<Node> _resendInfo{this, "resendInfo"};
  Wired<Node> _pendingPart{this, "pendingPart"};
  Wired<Node> _resultPart{this, "resultPart"};
};

/// Waits for the address to be verified, and can send the mail again.
class VerifyEmailPopupController final : public WindowController<VerifyEmailPopupView, VerifyEmailPopupModel> {
 public:
  WindowLayer Layer() const override { return WindowLayer::PopUp; }

 private:
  void OnApplyInputData() override;
  void OnApplyView(VerifyEmailPopupView& view) override;
  // Replies are dropped on disposal and not when the view closes, as this class overrides no
  // OnCloseView. A handler tied to _replies must therefore not count on an open view.
  void OnDispose() override { _replies.Renew(); }
  void Resend();

  Inject<IRegistrationBonusServiceModel> _serviceModel;
  Inject<IRegistrationBonusService> _service;
  Inject<ISignalSubscriber> _signalSubscriber;
  Scope _whileInjected{this};
  Scope _replies{this};
};

class RegistrationSuccessfulPopupModel final : public WindowModel {
 public:
  ReactiveProperty<bool> IsWaitingForMessage{false};
};

class RegistrationSuccessfulPopupView final : public WindowView<RegistrationSuccessfulPopupModel> {
 public:
  Event<> ClaimEvent;

 private:
  void OnStartEvent() override {
    _claimButton->Clicked.Subscribe(this, [this] { ClaimEvent.Raise(); });
  }
  void OnApplyModel(RegistrationSuccessfulPopupModel& model) override;

  Wired<Button> _claimButton{this, "claimButton"};
  Wired<Node> _loaderImage{this, "loaderImage"};
};

/// Claims the web gift of the registration, and shows what it held.
class RegistrationSuccessfulPopupController final
    : public WindowController<RegistrationSuccessfulPopupView, RegistrationSuccessfulPopupModel>,
      public Plumtide::Scenes::Generic::UI::TopBar::Attaching::ITopBarInteractable,
      public Plumtide::Scenes::Generic::UI::TopBar::Attaching::ITopBarCustomAttachable {
 public:
  WindowLayer Layer() const override { return WindowLayer::PopUp; }
  // The bar is handed in after construction, so code that uses _topBar must allow for it not being
  // set yet.
  void SetTopBar(Plumtide::Scenes::Generic::UI::TopBar::TopBarComponentPresenter& topBar) override {
    _topBar = &topBar;
  }
  std::shared_ptr<Plumtide::Scenes::Generic::UI::TopBar::Attaching::Domain::TopBarAttachmentSettings>
  GetTopBarAttachmentSettings() const override {
    // Hands out the shared object and not a copy, so a change that one holder makes is seen by the
    // others.
    return _topBarSettings;
  }

 private:
  void OnApplyView(RegistrationSuccessfulPopupView& view) override;
  void OnCloseView(RegistrationSuccessfulPopupView&) override { _whileOpen.Renew(); }
  void Claim();
  // The result comes as a signal and not as a return value of Claim, so the window has to bridge
  // the time between the two, for which the model has IsWaitingForMessage.
  void OnClaimed(const Gifts::WebGiftsClaimedSignal& claimed);

  Inject<Gifts::IGiftServiceModel> _giftModel;
  Inject<Gifts::IGiftService> _giftService;
  Inject<Shop::IShopModel> _shopModel;
  Inject<ISignalSubscriber> _signalSubscriber;
  InjectOptional<ToastNotifications::Managers::IToastManager> _toastManager;
  Ref<Plumtide::Scenes::Generic::UI::TopBar::TopBarComponentPresenter> _topBar;
  // Optional, so that having no operation is told apart from a handle of 0.
  std::optional<std::uint32_t> _topBarOperationHandle;
  // The four named buttons are switched off for this window, and a field that isn't named keeps
  // its default. Designated initialisers must follow the order in which the struct declares its
  // fields, or the code doesn't compile.
  std::shared_ptr<Plumtide::Scenes::Generic::UI::TopBar::Attaching::Domain::TopBarAttachmentSettings> _topBarSettings =
      std::make_shared<Plumtide::Scenes::Generic::UI::TopBar::Attaching::Domain::TopBarAttachmentSettings>(
          Plumtide::Scenes::Generic::UI::TopBar::Attaching::Domain::TopBarAttachmentSettings{
              .ShopButtonsEnabled = false,
              .InventoryButtonInteractable = false,
              .SettingsButtonAvailable = false,
              .ProfileButtonAvailable = false});
  Scope _whileOpen{this};
};

/// The registration's rewards, in a template of their own.
class RegistrationRewardOverviewController final : public PtdRewardOverviewWindowController {
 public:
  // Differs from the other four windows here, which are on the PopUp layer.
  WindowLayer Layer() const override { return WindowLayer::Dialog; }
};

class ICompleteProfilePopupFactory {
 public:
  virtual ~ICompleteProfilePopupFactory() = default;
  // Returns a task, as do the other four methods: the view exists only once the task is done, so
  // the caller must await it before using the result.
  virtual Task<Ref<CompleteProfilePopupView>> CreateCompleteProfilePopup(Ref<Node> parent) = 0;
  virtual Task<Ref<RegistrationBonusPopupView>> CreateRegistrationBonusPopup(Ref<Node> parent) = 0;
  virtual Task<Ref<RegistrationSuccessfulPopupView>> CreateRegistrationSuccessfulPopup(Ref<Node> parent) = 0;
  virtual Task<Ref<VerifyEmailPopupView>> CreateVerifyEmailPopup(Ref<Node> parent) = 0;
  virtual Task<Ref<PtdRewardOverviewWindowView>> CreateRegistrationRewardOverview(Ref<Node> parent) = 0;
};

class CompleteProfilePopupFactory final : public Plumtide::Engine::Core::PtdFactory,
                                          public ICompleteProfilePopupFactory {
 public:
  DESCRIBE_BASES(CompleteProfilePopupFactory, PtdFactory, ICompleteProfilePopupFactory)

  Task<Ref<CompleteProfilePopupView>> CreateCompleteProfilePopup(Ref<Node> parent) override;
  Task<Ref<RegistrationBonusPopupView>> CreateRegistrationBonusPopup(Ref<Node> parent) override;
  Task<Ref<RegistrationSuccessfulPopupView>> CreateRegistrationSuccessfulPopup(Ref<Node> parent) override;
  Task<Ref<VerifyEmailPopupView>> CreateVerifyEmailPopup(Ref<Node> parent) override;
  // Gives the general overview view, since the controller above adds only a layer to the general
  // overview controller.
  Task<Ref<PtdRewardOverviewWindowView>> CreateRegistrationRewardOverview(Ref<Node> parent) override;
};

/// Registers the five windows with the scene's window system.
void RegisterCompleteProfileWindows(IWindowRegistration& registration, CompleteProfilePopupFactory& factory);
// Takes neither a registration nor a factory, so a caller needs no scene objects at hand.
void RegisterCompleteProfileViews();

}  // namespace CV::Framework::RegistrationBonus

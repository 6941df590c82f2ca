/*
 * Declares the registration form as a model, a view and a presenter. The model is shared: the view
 * binds its inputs to it, and the presenter reads the texts and sets the error marks there without
 * touching the inputs. Button presses take the other way, as events that the view raises and the
 * presenter subscribes to.
 */
#pragma once

// Making an account of our own.

#include "accounts/ui/LoginFormRules.h"
#include "accounts/ui/LoginUiSignals.h"
#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowView.h"

namespace CV::Framework::Core::Signals {
class ISignalSender;
}  // namespace CV::Framework::Core::Signals
namespace CV::Framework::Login::Login2 {
class ILoginManager;
class IPrivacyAndTermsProvider;
}  // namespace CV::Framework::Login::Login2

namespace CV::Framework::Login::UI {

using Core::UI::InputFieldWithError;

// Each field pairs its text with an error mark, so a failed check can point at the very input that
// caused it.
class CreateCorvaneUserModel final : public WindowSystem::Windows::WindowModel {
 public:
  StringWithError Username;
  StringWithError Email;
  StringWithError Password;
  StringWithError RepeatPassword;
};

class CreateCorvaneUserView final : public WindowSystem::Windows::WindowView<CreateCorvaneUserModel> {
 public:
  Event<> CreateEvent;
  Event<> TermsEvent;
  Event<> FBSingInEvent;

 private:
  void Awake() override;
  void OnApplyModel(CreateCorvaneUserModel& model) override;

  Wired<Button> _buttonCreate{this, "buttonCreate"};
  Wired<Button> _buttonFBSignIn{this, "buttonFBSignIn"};
  Wired<Button> _buttonTerms{this, "buttonTerms"};
  Wired<InputFieldWithError> _inputFieldUsername{this, "inputFieldUsername"};
  Wired<InputFieldWithError> _inputFieldEmail{this, "inputFieldEmail"};
  Wired<InputFieldWithError> _inputFieldPassword{this, "inputFieldPassword"};
  Wired<InputFieldWithError> _inputFieldRepeatPassword{this, "inputFieldRepeatPassword"};
};

class CreateCorvaneUserPresenter final
    : public WindowSystem::Windows::WindowController<CreateCorvaneUserView, CreateCorvaneUserModel> {
 public:
  // Passed with each registration; the form has no input that would change it.
  static constexpr bool SubscribedForNewsletter = true;

  WindowLayer Layer() const override { return WindowLayer::Screen; }

 private:
  void OnApplyView(CreateCorvaneUserView& view) override;
  void OnCloseView(CreateCorvaneUserView&) override;
  void OnCreate();
  // Besides giving the verdict it rewrites the error marks in the model, and OnCreate picks its
  // message from them, so it must run first.
  bool CheckInput();

  Inject<Login2::ILoginManager> _loginManager;
  Inject<Login2::IPrivacyAndTermsProvider> _privacyAndTermsProvider;
  Inject<ISignalSender> _signalSender;
  // Holds the subscriptions to the view's events and is renewed on closing, so they last no longer
  // than one showing.
  Scope _whileShown{this};
};

}  // namespace CV::Framework::Login::UI

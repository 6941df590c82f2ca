/*
 * Declares a form with one input and one button. The view raises an event on the press and binds
 * the input to the model, from which the presenter takes the name at that moment. There is no
 * check in between, so the model's error mark is not set by this form.
 */
#pragma once

// A guest with a name of the player's choice.

#include "accounts/ui/LoginFormRules.h"
#include "accounts/ui/LoginUiSignals.h"
#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowView.h"

namespace CV::Framework::Core::Signals {
class ISignalSender;
}  // namespace CV::Framework::Core::Signals
namespace CV::Framework::Login::Login2 {
class ILoginManager;
}  // namespace CV::Framework::Login::Login2

namespace CV::Framework::Login::UI {

class CreateGuestUserModel final : public WindowSystem::Windows::WindowModel {
 public:
  StringWithError Username;
};

class CreateGuestUserView final : public WindowSystem::Windows::WindowView<CreateGuestUserModel> {
 public:
  Event<> CreateEvent;

 private:
  void Awake() override;
  void OnApplyModel(CreateGuestUserModel& model) override { _inputFieldUsername->Bind(model.Username); }

  Wired<Button> _buttonCreate{this, "buttonCreate"};
  Wired<Core::UI::InputFieldWithError> _inputFieldUsername{this, "inputFieldUsername"};
};

class CreateGuestUserPresenter final
    : public WindowSystem::Windows::WindowController<CreateGuestUserView, CreateGuestUserModel> {
 public:
  WindowLayer Layer() const override { return WindowLayer::Screen; }

 private:
  void OnApplyView(CreateGuestUserView& view) override;
  void OnCloseView(CreateGuestUserView&) override;
  // Wraps the click type in its signal, for the press of the button as well as for the closing of
  // the view.
  void Send(Signals::LoginGuestClickType clickType);

  Inject<Login2::ILoginManager> _loginManager;
  Inject<ISignalSender> _signalSender;
  // Ties the button's handler to one showing of the view; OnCloseView renews it.
  Scope _whileShown{this};
};

}  // namespace CV::Framework::Login::UI

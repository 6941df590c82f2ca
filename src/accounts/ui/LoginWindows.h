#pragma once

// The two windows that every login scene has: the holder, which frames the scene with its error line and back
// button, and the main window, where the player picks how to sign in.

#include <optional>
#include <string>

#include "accounts/login/LoginMethod.h"
#include "accounts/ui/LoginUiSignals.h"
#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowView.h"
#include "platform/input/Input.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/widgets/Label.h"

namespace CV::Framework::SharedModels::Login {
class ISharedLoginModel;
}  // namespace CV::Framework::SharedModels::Login
namespace CV::Framework::Core::Signals {
class ISignalSender;
class ISignalSubscriber;
}  // namespace CV::Framework::Core::Signals

namespace CV::Framework::Login::Login2 {
class ILoginManager;
class IPrivacyAndTermsProvider;
}  // namespace CV::Framework::Login::Login2

namespace CV::Framework::Login::UI {

using WindowSystem::Windows::IWindowController;
using WindowSystem::Windows::WindowController;
using WindowSystem::Windows::WindowModel;
using WindowSystem::Windows::WindowView;

using Login2::ILoginManager;

class LoginHolderModel final : public WindowModel {
 public:
  /// The window that the back button closes.
  ReactiveProperty<Ref<IWindowController>> CurrentPresenter;
  ReactiveProperty<std::optional<std::string>> Error;
};

class LoginHolderView final : public WindowView<LoginHolderModel> {
 public:
  Event<> BackEvent;
  /// Whether the way back shows, as it does over a form.
  bool OffersBack() const { return _buttonBack->GetNode().IsActiveInHierarchy(); }

 private:
  void Awake() override;
  void OnApplyModel(LoginHolderModel& model) override;
  void OnCurrentPresenterChanged(const Ref<IWindowController>& presenter);
  void ShowError(const std::optional<std::string>& error);

  Wired<Button> _buttonBack{this, "buttonBack"};
  Wired<Label> _textError{this, "textError"};
  /// The first main window that became the current one.
  Ref<IWindowController> _loginMainPresenter;
};

/// Stays open for the whole scene, under the screens.
class LoginHolderPresenter final : public WindowController<LoginHolderView, LoginHolderModel> {
 public:
  WindowLayer Layer() const override { return WindowLayer::Default; }

 private:
  void OnOpen() override;
  void OnApplyView(LoginHolderView& view) override;
  void OnCloseView(LoginHolderView&) override { _whileOpen.Renew(); }
  void OnDispose() override { _whileOpen.End(); }

  void OnActiveWindowChanged(const Ref<IWindowController>& window);
  void OnBack();
  bool OnBackKey();
  void SetError(std::optional<std::string> error) { Model->Error = std::move(error); }

  Inject<ILoginManager> _loginManager;
  Inject<SharedModels::Login::ISharedLoginModel> _sharedLoginModel;
  Inject<ISignalSubscriber> _signalSubscriber;
  Inject<IWindowManager> _windowManager;
  Scope _whileOpen{this};
  ::Platform::Input::BackKeyTaker _backKey;
};

using LoginMainModel = WindowModel;

class LoginMainView final : public WindowView<LoginMainModel> {
 public:
  Event<> ButtonCreateCVUserEvent;
  Event<> ButtonFBLoginEvent;
  Event<> ButtonCVLoginEvent;
  Event<> ButtonGuestLoginEvent;
  Event<> ButtonAppleLoginUserEvent;
  Event<> ButtonTermsEvent;

  /// Sign in with Apple is offered on the iPhone alone.
  static bool IsIPhonePlayer();

 private:
  void Awake() override;
  void OnEnable() override { _buttonAppleLogin->SetActive(IsIPhonePlayer()); }

  Wired<Button> _buttonCreateCVUser{this, "buttonCreateCVUser"};
  Wired<Button> _buttonFBLogin{this, "buttonFBLogin"};
  Wired<Button> _buttonCVLogin{this, "buttonCVLogin"};
  Wired<Button> _buttonGuestLogin{this, "buttonGuestLogin"};
  Wired<Button> _buttonAppleLogin{this, "buttonAppleLogin"};
  Wired<Button> _buttonTerms{this, "buttonTerms"};
};

class LoginMainPresenter : public WindowController<LoginMainView, LoginMainModel> {
 public:
  WindowLayer Layer() const override { return WindowLayer::Screen; }

 protected:
  virtual void ViewOnButtonGuestLoginEvent();
  void SendUISignal(Signals::LoginMainClickType clickType);
  void SendLoginTypeSelectedAnalyticsEvent(Login2::Providers::LoginMethod loginMethod, bool signInCvAccount);

  Inject<ILoginManager> LoginManager;
  Inject<IWindowManager> _windowManager;

 private:
  void OnApplyView(LoginMainView& view) override;
  void OnCloseView(LoginMainView&) override { _whileShown.Renew(); }
  void OnClick(Signals::LoginMainClickType clickType, Login2::Providers::LoginMethod method, bool signInCvAccount);

  Inject<Login2::IPrivacyAndTermsProvider> _privacyAndTermsProvider;
  Inject<ISignalSender> _signalSender;
  Scope _whileShown{this};
};

}  // namespace CV::Framework::Login::UI

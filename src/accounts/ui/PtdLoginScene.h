#pragma once

// The game's login scene: its guest button signs in at once, its terms come in a pop-up of their own, and a finished
// sign-in is left to the application's states.

#include <string>

#include "accounts/login/PrivacyAndTerms.h"
#include "accounts/ui/LoginScene.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Toggle.h"

namespace CV::Framework::Analytics {
class IAnalyticsSignalSender;
}
namespace CV::Framework::Core {
class IWindowManagerFactory;
}
namespace Plumtide::Services::Ftue {
class IFtueService;
}

namespace Plumtide::Scenes::Login {

using namespace CV::Framework::Login::UI;

/// Turns the escapes that a text table may hold, such as a backslash and an n, into the characters they stand for.
std::string Unescape(std::string_view text);

struct TermsOfServicePopupParameters : IWindowParameters {
  std::string TermsOfServiceText;
  std::string PrivacyNoticeText;
};

class TermsOfServicePopupModel final : public WindowModel {
 public:
  using Parameters = TermsOfServicePopupParameters;

  void SetParameters(const WindowParameters& parameters) override;

  std::string TermsOfServiceText;
  std::string PrivacyNoticeText;
};

class TermsOfServicePopupView final : public WindowView<TermsOfServicePopupModel> {
 private:
  void Awake() override;
  void OnApplyModel(TermsOfServicePopupModel& model) override;
  void OnShowEndEvent() override { ScrollToTop(); }
  void ScrollToTop() { _scroll->SetNormalizedPosition({0, 1}); }

  Wired<Label> _termsOfServiceText{this, "termsOfServiceText"};
  Wired<Label> _privacyNoticeText{this, "privacyNoticeText"};
  Wired<Toggle> _termsOfServiceToggle{this, "termsOfServiceToggle"};
  Wired<Toggle> _privacyNoticeToggle{this, "privacyNoticeToggle"};
  Wired<ScrollView> _scroll{this, "scroll"};
};

class TermsOfServicePopupPresenter final : public WindowController<TermsOfServicePopupView, TermsOfServicePopupModel> {
 public:
  WindowLayer Layer() const override { return WindowLayer::PopUp; }
};

/// Shows the terms and the privacy notice in the player's language, over the login scene.
class PTDPrivacyAndTermsProvider final : public Object, public CV::Framework::Login::IPrivacyAndTermsProvider {
 public:
  DESCRIBE_BASES(PTDPrivacyAndTermsProvider, IPrivacyAndTermsProvider)
  void ShowPrivacyAndTerms() override;
};

/// Shows or hides what is typed into a password field.
class PasswordRevealComponent final : public Component {
 private:
  void Awake() override {
    _revealButton->Clicked.Subscribe(this, [this] { OnReveal(); });
  }
  void OnEnable() override { ShowIcons(/*readable=*/false); }
  void OnReveal();
  void ShowIcons(bool readable);

  Wired<InputField> _passwordInputField{this, "passwordInputField"};
  Wired<Button> _revealButton{this, "revealButton"};
  Wired<Node> _invisibleIcon{this, "invisibleIcon"};
  Wired<Node> _visibleIcon{this, "visibleIcon"};
};

/// The login windows' views, and the terms pop-up's.
class IPTDLoginUIFactory : public ILoginUIFactory {
 public:
  DESCRIBE_BASES(IPTDLoginUIFactory, ILoginUIFactory)
  virtual Task<Ref<TermsOfServicePopupView>> CreateTermsOfServicePopupView(Ref<Node> parent) = 0;
};

class PTDLoginUIFactory final : public LoginUIFactory, public IPTDLoginUIFactory, public IInitializable {
 public:
  DESCRIBE_BASES(PTDLoginUIFactory, LoginUIFactory, IPTDLoginUIFactory)
  static constexpr std::string_view TermsOfServicePath = "Login/TosPopup";

  /// Warms the cache, so that the pop-up opens quickly later.
  void Initialize() override;
  Task<Ref<TermsOfServicePopupView>> CreateTermsOfServicePopupView(Ref<Node> parent) override;

 private:
  Task<> WarmUp();
};

class PTDLoginUIMapper final : public LoginUIMapper {
 private:
  void RegisterLoginMainPresenter() override;

  Inject<IPTDLoginUIFactory> _loginUIFactory;
};

/// Its guest button makes a guest and signs in, without asking for a name.
class PTDLoginMainPresenter final : public LoginMainPresenter {
 private:
  void ViewOnButtonGuestLoginEvent() override;
};

class PTDLoginUIController final : public LoginUiController {
 private:
  void OnLoginStateChangedToSignedInIdle(LoginState state) override;
  /// The application's states take the player on from here.
  void OnSignedIn() override;

  Inject<CV::Framework::Analytics::IAnalyticsSignalSender> _analyticsManager;
  Inject<Services::Ftue::IFtueService> _ftueService;
  Inject<ISignalSender> _signalSender;
};

/// Marks the start of the login screen for the analytics.
class LoginInitializer final : public Object, public IInitializable {
 public:
  void Initialize() override;

 private:
  Inject<CV::Framework::Analytics::IAnalyticsSignalSender> _analyticsManager;
  Inject<IWindowManagerFactory> _windowManagerFactory;
};

class PtdLoginInstaller final : public LoginInstaller {
 public:
  void InstallBindings(Container& container) override;

 private:
  void BindLoginUIMapper(Container& container) override { container.Bind<PTDLoginUIMapper>().NonLazy(); }
  void BindLoginUIController(Container& container) override { container.Bind<PTDLoginUIController>().NonLazy(); }
  void OpenMainPresenter() override { WindowManager->Open<PTDLoginMainPresenter>(); }
};

/// The views that the login scene's templates name.
void RegisterLoginViews();

}  // namespace Plumtide::Scenes::Login

#pragma once

// Two small windows over the player's own profile: the default pop-up, with the avatar, the name, the id and the
// balance, and the mini profile, with the id, the name and the e-mail address. The game's own profile screen builds
// on the pop-up's controller and view.

#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "engine/core/PtdFactory.h"
#include "framework/core/signals/Signal.h"
#include "framework/core/signals/SignalBus.h"
#include "framework/core/windows/IWindowRegistration.h"
#include "framework/core/windows/WindowController.h"
#include "framework/core/windows/WindowView.h"
#include "framework/profilemanager/IProfileManager.h"
#include "platform/assets/Sprite.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace CV::Framework::Avatars {
class IAvatarService;
}
namespace CV::Framework::SharedModels::User {
class IUserModel;
}  // namespace CV::Framework::SharedModels::User
namespace CV::Framework::HttpClient {
class WebAuthInfo;
}

namespace CV::Framework::Profile {

using WindowSystem::Windows::WindowController;
using WindowSystem::Windows::WindowModel;
using WindowSystem::Windows::WindowView;

/// The player went for a picture of their own. Nobody in the game listens to it.
struct AvatarClickSignal : Signal {
  DESCRIBE_BASES(AvatarClickSignal, Signal)
};

/// The player tapped the balance. Nobody in the game listens to it.
struct BalanceClickSignal : Signal {
  DESCRIBE_BASES(BalanceClickSignal, Signal)
};

/// A view of a player's profile: the avatar, the name, the id and, where the template has them, the balance and a
/// button that changes the avatar.
template <class TModel>
class ProfileView : public WindowView<TModel> {
 public:
  static constexpr const char* UserIdTemplate = "ID {0}";

  void SetAvatar(Sprite sprite) { _avatarImage->SetSprite(std::move(sprite)); }
  void SetUserName(const std::string& name) { _userNameText->SetText(name); }
  void SetUserId(std::int64_t id) { _userIdText->SetText(fmt::format(UserIdTemplate, id)); }
  void SetCurrencyAmount(std::int64_t amount) {
    if (_currencyAmountText) _currencyAmountText->SetText(std::to_string(amount));
  }

  Event<> CloseButtonEvent;
  Event<> BalanceButtonEvent;
  Event<> AvatarButtonEvent;

 protected:
  /// A view that overrides it runs this first. The subscriptions end with the view.
  void OnStartEvent() override {
    _closeButton->Clicked.Subscribe(this, [this] { CloseButtonEvent.Raise(); });
    if (_balanceButton) _balanceButton->Clicked.Subscribe(this, [this] { BalanceButtonEvent.Raise(); });
    if (_avatarButton) _avatarButton->Clicked.Subscribe(this, [this] { AvatarButtonEvent.Raise(); });
  }

 private:
  Wired<Button> _closeButton{this, "closeButton"};
  Wired<Button> _balanceButton{this, "balanceButton", nullptr};
  Wired<Button> _avatarButton{this, "avatarButton", nullptr};
  Wired<Image> _avatarImage{this, "avatarImage"};
  Wired<Label> _userNameText{this, "userNameText"};
  Wired<Label> _userIdText{this, "userIdText"};
  Wired<Label> _currencyAmountText{this, "currencyAmountText", nullptr};
};

/// A window over a player's profile, with what such windows need to show and change it.
template <class TView, class TModel>
class ProfileController : public WindowController<TView, TModel> {
 protected:
  Inject<HttpClient::WebAuthInfo> AuthInfo;
  Inject<ISignalSender> SignalSender;
  Inject<ISignalSubscriber> SignalSubscriber;
  Inject<Avatars::IAvatarService> AvatarService;
  Inject<CV::Framework::SharedModels::User::IUserModel> UserModel;
};

/// A window model with nothing of its own.
class ProfileModel final : public WindowModel {};

class DefaultProfilePopUpModel final : public WindowModel {};

class DefaultProfilePopUpView final : public ProfileView<DefaultProfilePopUpModel> {};

/// The player's avatar, name, id and balance as they were when it opened. The avatar button picks a new picture from
/// the gallery.
class DefaultProfilePopUpController final
    : public ProfileController<DefaultProfilePopUpView, DefaultProfilePopUpModel> {
 public:
  WindowLayer Layer() const override { return WindowLayer::PopUp; }

 private:
  void OnApplyView(DefaultProfilePopUpView& view) override;
  void OnCloseView(DefaultProfilePopUpView&) override { _whileOpen.Renew(); }
  void LoadAvatar();
  void PickAvatar();

  Scope _whileOpen{this};
};

class MiniProfileModel final : public WindowModel {
 public:
  ReactiveProperty<std::int64_t> UserId{0};
  ReactiveProperty<std::string> Username;
  ReactiveProperty<std::string> Email;
};

class MiniProfileView final : public WindowView<MiniProfileModel> {
 private:
  void OnApplyModel(MiniProfileModel& model) override;

  Wired<Label> _userIdText{this, "userIdText"};
  Wired<Label> _userNameText{this, "userNameText"};
  Wired<Label> _emailText{this, "emailText"};
};

/// The player's id, name and e-mail address, kept up to date while it is open.
class MiniProfileController final : public WindowController<MiniProfileView, MiniProfileModel> {
 public:
  WindowLayer Layer() const override { return WindowLayer::PopUp; }

 private:
  void OnOpen() override;
  void OnDispose() override { _mirroring.Renew(); }

  Inject<CV::Framework::SharedModels::User::IUserModel> _userModel;
  Scope _mirroring{this};
};

class ProfileFactory : public Plumtide::Engine::Core::PtdFactory {
 public:
  DESCRIBE_BASES(ProfileFactory, PtdFactory)

  static constexpr const char* ProfilePath = "Profile/DefaultProfilePopUp";
  static constexpr const char* MiniProfilePath = "Profile/MiniProfile";

  Task<Ref<DefaultProfilePopUpView>> CreateProfile(Ref<Node> parent) {
    return InstantiateObject<DefaultProfilePopUpView>(ProfilePath, std::move(parent));
  }
  Task<Ref<MiniProfileView>> CreateMiniProfile(Ref<Node> parent) {
    return InstantiateObject<MiniProfileView>(MiniProfilePath, std::move(parent));
  }
};

/// Registers both windows.
class ProfileMapper final : public Object, public IInitializable {
 public:
  DESCRIBE_BASES(ProfileMapper, IInitializable)
  void Initialize() override;

 private:
  Inject<ProfileFactory> _factory;
  Inject<IWindowRegistration> _windowRegistration;
};

/// The clubhouse's: registers the default pop-up only.
class PtdProfileMapper final : public Object, public IInitializable {
 public:
  DESCRIBE_BASES(PtdProfileMapper, IInitializable)
  void Initialize() override;

 private:
  Inject<ProfileFactory> _factory;
  Inject<IWindowRegistration> _windowRegistration;
};

/// Opens the default pop-up. The game's profile screen takes its place.
class ProfileManager : public Object, public IProfileManager {
 public:
  DESCRIBE_BASES(ProfileManager, IProfileManager)
  void ShowProfilePopUp() override;

 protected:
  Inject<IWindowManager> WindowManager;
};

/// The framework's profile: the manager, made at once, that opens the default pop-up, and what the kind of the
/// player's account is. The game binds the latter itself, and puts its profile screen's manager behind
/// `IProfileManager`.
struct ProfileInstaller {
  static void InstallBindings(Container& container);
};

/// The pop-ups' factory and the clubhouse's mapper, for a scene.
void InstallClubhouseProfilePopUp(Container& container);
void RegisterProfilePopUpViews();

}  // namespace CV::Framework::Profile

#pragma once

// Which pop-up of the registration bonus fits the player, and when it may open.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/signals/SignalBus.h"
#include "platform/container/Inject.h"
#include "platform/container/Lifecycle.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/tasks/Task.h"
#include "profile/registration/IRegistrationBonusManager.h"
#include "profile/registration/RegistrationBonusPropertyUserConfig.h"
#include "profile/registration/RegistrationBonusService.h"
#include "profile/registration/domain/RegistrationBonusData.h"

namespace CV::Framework::Core::WindowSystem {
class IWindowManager;
}
namespace Plumtide::Services::AppStates {
class IAppStateService;
}
namespace Plumtide::Engine {
class IPTDSceneLoader;
}

namespace CV::Framework::RegistrationBonus {

/// A base for a game that shows the complete-profile and verify-e-mail pop-ups as the server's record asks, each at
/// most once in its cooldown. The times it showed them are kept on the server as "verify|complete" in Unix ms.
class RegistrationBonusManager : public Object,
                                 public virtual IRegistrationBonusManager,
                                 public IInitializable,
                                 public IDisposable {
 public:
  DESCRIBE_BASES(RegistrationBonusManager, IRegistrationBonusManager, IInitializable, IDisposable)

  void Initialize() override;
  void Dispose() override;

 protected:
  virtual void OnInitialize() {}
  virtual void OnDispose() {}
  virtual void OnCompleteProfileInfoUpdated(
      const std::optional<Users::Rest::DataTransferObject::CompleteProfileInfo>&) {}
  virtual void OnEmailVerificationInfoUpdated(
      const std::optional<Users::Rest::DataTransferObject::EmailVerificationInfo>&) {}

 private:
  void RestoreTimes();
  void SaveTimes();
  /// Whether a pop-up of this state, last shown then, is due now.
  static bool IsDue(ProfileState state, std::int64_t lastShown, std::int32_t cooldownSeconds);

  Inject<IRegistrationBonusServiceModel> _model;
  Inject<RegistrationBonusConfig> _config;
  Inject<RegistrationBonusPropertyUserConfig> _displayedDialogs;
  Scope _subscriptions{this};
  std::int64_t _lastVerifyEmailShown = -1;
  std::int64_t _lastCompleteProfileShown = -1;
};

/// The game's manager: derives the state from the record and the web gifts, and opens the pop-up that fits once the
/// hub is free.
class PTDRegistrationBonusManager final : public Object,
                                          public IPTDRegistrationBonusManager,
                                          public IInitializable,
                                          public IDisposable {
 public:
  DESCRIBE_BASES(PTDRegistrationBonusManager, IPTDRegistrationBonusManager, IInitializable, IDisposable)

  void Initialize() override;
  void Dispose() override { _subscriptions.Renew(); }
  const ReactiveProperty<FTRBState>& State() const override { return _state; }
  void ShowRegistrationBonusPopup() override { TryShowRegistrationBonusPopup(); }
  void ShowCompleteProfilePopup(std::shared_ptr<ICompleteProfilePopupParameters> parameters) override;
  void ShowVerifyEmailPopup(std::shared_ptr<IVerifyEmailPopupParameters> parameters) override;

 private:
  void RefreshState();
  Task<> TryShowRegistrationBonusPopup();
  /// Until the lobby or the clubhouse that this manager belongs to has been loaded and entered.
  Task<> WaitUntilSceneIsEntered();
  /// In the clubhouse, the HUD must be free: every feature on and world events allowed.
  Task<> WaitUntilHubIsFree();

  Inject<Plumtide::Services::AppStates::IAppStateService> _appStateService;
  Inject<Plumtide::Engine::IPTDSceneLoader> _sceneLoader;
  Inject<FTRBConfig> _config;
  Inject<Gifts::IGiftServiceModel> _giftModel;
  Inject<IPTDRegistrationBonusServiceModel> _serviceModel;
  Inject<CV::Framework::SharedModels::User::IUserModel> _userModel;
  Inject<RegistrationBonusUserConfigObject> _userConfig;
  Inject<ISignalSender> _signalSender;
  Inject<HttpClient::WebAuthInfo> _webAuthInfo;
  Inject<Core::WindowSystem::IWindowManager> _windowManager;
  Scope _subscriptions{this};
  bool _isTryingToShow = false;
  ReactiveProperty<FTRBState> _state{FTRBState::Unavailable};
};

}  // namespace CV::Framework::RegistrationBonus

#pragma once

#include "framework/core/signals/SignalBus.h"
#include "platform/assets/Sprite.h"
#include "platform/container/Inject.h"
#include "platform/outside/FacebookService.h"

namespace CV::Framework::Login::Login2::Signals {
struct AccountCreatedSignal;
}  // namespace CV::Framework::Login::Login2::Signals
namespace CV::Framework::Users {
class ISsoInfoService;
}

namespace CV::Framework::Avatars {

class IAvatarService;

class IFbAvatarLoader {
 public:
  virtual ~IFbAvatarLoader() = default;
  virtual bool IsInitedAndLoggedIn() const = 0;
  /// None if nobody is logged in within the time, or if they have no picture of their own.
  virtual Task<Sprite> LoadAvatar(Seconds timeout) = 0;
};

/// Gives an account that is created with Facebook the player's picture from there.
class FbAvatarLoader final : public Object, public IFbAvatarLoader, public IInitializable {
 public:
  DESCRIBE_BASES(FbAvatarLoader, IFbAvatarLoader)
  enum class LogType { LoadFbAvatar };
  DESCRIBE_NESTED_ENUM(LogType, LoadFbAvatar)

  void Initialize() override;
  bool IsInitedAndLoggedIn() const override { return _facebook->IsInitialized() && _facebook->IsLoggedIn(); }
  Task<Sprite> LoadAvatar(Seconds timeout) override;

 private:
  Task<> StartFacebook();
  Task<bool> WaitForLogin(Seconds timeout);
  Task<> OnAccountCreated(Login::Login2::Signals::AccountCreatedSignal signal);

  Inject<IFacebookService> _facebook;
  Inject<IAvatarService> _avatarService;
  Inject<ISignalSubscriber> _signalSubscriber;
};

}  // namespace CV::Framework::Avatars

namespace Plumtide::Profile::Avatars {

class IPTDFbAvatarLoader {
 public:
  virtual ~IPTDFbAvatarLoader() = default;
  /// Whether the player is logged in to Facebook, and has linked it to their account.
  virtual bool IsInitedAndLoggedIn() const = 0;
  /// None after an error, or after two seconds.
  virtual Task<Sprite> LoadAvatar() = 0;
};

/// Fetches the player's Facebook picture for the avatar dialog. The clubhouse scene binds it.
class PTDFbAvatarLoader final : public Object, public IPTDFbAvatarLoader, public IInitializable {
 public:
  DESCRIBE_BASES(PTDFbAvatarLoader, IPTDFbAvatarLoader)

  void Initialize() override;
  bool IsInitedAndLoggedIn() const override { return _isFBInited && _ssoFBActive; }
  Task<Sprite> LoadAvatar() override;

 private:
  Task<> StartFacebook();
  Task<> CheckLink();

  Inject<IFacebookService> _facebook;
  Inject<CV::Framework::Users::ISsoInfoService> _ssoInfoService;
  bool _isFBInited = false;
  bool _ssoFBActive = false;
};

}  // namespace Plumtide::Profile::Avatars

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/signals/SignalBus.h"
#include "platform/container/Container.h"
#include "platform/container/Inject.h"
#include "platform/outside/FacebookService.h"

namespace CV::Framework::Facebook {

namespace FacebookPermissionId {
inline constexpr std::string_view PublicProfile = "public_profile";
inline constexpr std::string_view Email = "email";
inline constexpr std::string_view UserFriends = "user_friends";
inline constexpr std::string_view PublishActions = "publish_actions";
}  // namespace FacebookPermissionId

struct FacebookAccessToken : FacebookToken {
  std::string AppId;
};

}  // namespace CV::Framework::Facebook

namespace CV::Framework::Facebook::Domain {

struct FacebookLoginResult {
  bool Success() const { return AccessToken && !AccessToken->TokenString.empty(); }

  std::optional<FacebookAccessToken> AccessToken;
  std::string Error;
  bool Cancelled = false;
};

}  // namespace CV::Framework::Facebook::Domain

namespace CV::Framework::Facebook::Signals {

struct FbInitializedSignal : Signal {
  DESCRIBE_BASES(FbInitializedSignal, Signal)
};

}  // namespace CV::Framework::Facebook::Signals

namespace CV::Framework::Facebook {

using Domain::FacebookLoginResult;

/// The game's one door to Facebook. Nothing here throws: failures are logged, and come back as results.
class IFacebookProxy {
 public:
  virtual ~IFacebookProxy() = default;
  virtual bool SessionClosed() const = 0;
  /// Shows Facebook's dialog, unless a user is logged in still.
  virtual Task<FacebookLoginResult> Authorize(bool debug) = 0;
  virtual void Logout() = 0;
  virtual bool IsInitialized() const = 0;
  virtual bool Authorized() const = 0;
  virtual Task<bool> Initialize() = 0;
};

class FacebookProxy final : public Object, public IFacebookProxy {
 public:
  DESCRIBE_BASES(FacebookProxy, IFacebookProxy)
  explicit FacebookProxy(std::vector<std::string> initialPermissions)
      : _initialPermissions(std::move(initialPermissions)) {}

  bool SessionClosed() const override { return false; }
  Task<FacebookLoginResult> Authorize(bool debug) override;
  void Logout() override;
  bool IsInitialized() const override { return _service->IsInitialized(); }
  bool Authorized() const override { return _service->IsLoggedIn(); }
  Task<bool> Initialize() override;

 private:
  Task<FacebookLoginResult> AuthorizeImpl(bool debug);
  Task<FacebookLoginResult> LoginWithReadPermissions(std::vector<std::string> permissions);
  FacebookLoginResult ResultOf(const FacebookToken& token) const;

  Inject<IFacebookService> _service;
  Inject<ISignalSender> _signalSender;
  std::vector<std::string> _initialPermissions;
};

/// Binds the proxy with the permissions that it asks for, and the stand-in for the service.
struct FacebookInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace CV::Framework::Facebook

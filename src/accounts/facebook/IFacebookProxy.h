#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/outside/FacebookService.h"
#include "platform/tasks/Task.h"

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

}  // namespace CV::Framework::Facebook

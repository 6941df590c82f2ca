#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/reflection/Describe.h"

namespace CV::Framework::Login::Domain {

/// These lie far from the game server's codes, so that one field can hold either.
enum class WebLoginFailedReason { None = -1, LoginFailedAccessTokenExpired = 1010, LoginFailedWebIsUnreachable = 1011 };
DESCRIBE_ENUM(WebLoginFailedReason, None, LoginFailedAccessTokenExpired, LoginFailedWebIsUnreachable)

/// Why a sign-in failed, on the web or at the game server.
}  // namespace CV::Framework::Login::Domain

namespace CV::Framework::Login {

struct LoginFailedReason {
  DESCRIBE(LoginFailedReason, (), (Code, Message))

  /// From one of the protocol's LOGIN_FAILED_ constants.
  explicit LoginFailedReason(std::int32_t serverCode);
  explicit LoginFailedReason(Domain::WebLoginFailedReason reason);

  bool Is(Domain::WebLoginFailedReason reason) const { return Code == static_cast<std::int32_t>(reason); }

  std::int32_t Code;
  /// The name of the code, if it has one.
  std::optional<std::string> Message;
};

}  // namespace CV::Framework::Login

/*
 * Builds a failure from either family of codes: a protocol constant is looked up by prefix and
 * number, a web reason by its enum name.
 */
#include "accounts/login/LoginFailedReason.h"

#include "net/codec/ProtocolConstResolver.h"

namespace CV::Framework::Login {

LoginFailedReason::LoginFailedReason(std::int32_t serverCode)
    : Code(serverCode), Message(Core::ProtocolConstResolver::GetConstName("LOGIN_FAILED_", serverCode)) {}

LoginFailedReason::LoginFailedReason(Domain::WebLoginFailedReason reason)
    : Code(static_cast<std::int32_t>(reason)), Message(Platform::EnumName(reason)) {}

}  // namespace CV::Framework::Login

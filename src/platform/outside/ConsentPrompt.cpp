/*
 * Derives a user from the machine and the service's name: an HMAC of the name, keyed with the
 * device's identifier, is the token, and the first 16 hex digits of that token's SHA-256 are the
 * user id.
 */
#include "platform/outside/ConsentPrompt.h"

#include "platform/crypto/Crypto.h"
#include "platform/device/SystemInfo.h"
#include "platform/text/Encoding.h"

namespace Platform {

LocalIdentity LocalIdentity::For(std::string_view service) {
  constexpr std::size_t userIdLength = 16;
  const Bytes token = Crypto::HmacSha256(AsBytes(SystemInfo::DeviceUniqueIdentifier()), AsBytes(service));
  return {ToHex(Crypto::Sha256(token)).substr(0, userIdLength), ToHex(token)};
}

}  // namespace Platform

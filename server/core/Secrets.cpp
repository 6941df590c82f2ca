/*
 * Makes random secrets and puts what proves them into an account's credentials. A device key or
 * access token goes back to the caller in plain form just once, while its SHA-256 hash joins a
 * bounded list that later checks search. A password is instead stretched with its salt, and
 * PasswordChecks compares the result.
 */
#include "server/core/Secrets.h"

#include <algorithm>

#include "platform/crypto/Crypto.h"
#include "platform/text/Encoding.h"

namespace Plumtide::Server::Secrets {
namespace {

constexpr std::size_t MostOfAKind = 16;

std::string NewSecret() { return ToHex(Crypto::RandomBytes(24)); }

template <class T>
void AddDroppingTheOldest(std::vector<T>& list, T entry) {
  // New entries go to the back, so the front is the oldest: a 17th key pushes out the first.
  if (list.size() >= MostOfAKind) list.erase(list.begin());
  list.push_back(std::move(entry));
}

}  // namespace

std::string Hash(std::string_view secret) { return ToHex(Crypto::Sha256(AsBytes(secret))); }

std::string NewSalt() { return NewSecret(); }

std::string Stretch(std::string_view password, std::string_view salt) {
  // The salt's hex text itself is the input, not the bytes it spells, so a kept salt must be
  // passed unchanged.
  return ToHex(Crypto::StretchPassword(password, AsBytes(salt)));
}

void SetPassword(Credentials& credentials, std::string_view password) {
  std::string salt = NewSalt();
  std::string hash = Stretch(password, salt);
  SetStretchedPassword(credentials, std::move(salt), std::move(hash));
}

void SetStretchedPassword(Credentials& credentials, std::string salt, std::string hash) {
  credentials.PasswordSalt = std::move(salt);
  credentials.PasswordHash = std::move(hash);
  credentials.DeviceKeys.clear();
}

std::string IssueDeviceKey(Credentials& credentials) {
  std::string key = NewSecret();
  AddDroppingTheOldest(credentials.DeviceKeys, Hash(key));
  return key;
}

std::string IssueAccessToken(Credentials& credentials) {
  std::string token = NewSecret();
  AddDroppingTheOldest(credentials.AccessTokens, {Hash(token), Now() + AccessTokenSeconds});
  return token;
}

bool IsDeviceKey(const Credentials& credentials, std::string_view secret) {
  return std::ranges::count(credentials.DeviceKeys, Hash(secret)) > 0;
}

// Takes the hash, where IsDeviceKey takes the plain secret. A token issued at 1000 passes at 4599
// and fails at 4600.
bool HasAccessToken(const Credentials& credentials, std::string_view tokenHash) {
  const auto token = std::ranges::find(credentials.AccessTokens, tokenHash, &Credentials::Token::Hash);
  return token != credentials.AccessTokens.end() && token->ExpiresAt > Now();
}

}  // namespace Plumtide::Server::Secrets

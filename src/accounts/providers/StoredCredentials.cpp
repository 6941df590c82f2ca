/*
 * Reads, writes and deletes the stored sign-in records. SignInDataProvider hands its work to the
 * persistence service, while GuestCredentials keeps one JSON record in Preferences, sealed by
 * KeyStore and then encoded as Base64. Load undoes these steps in reverse order, and LoadIfOf and
 * DeleteIfOf build on it to act only on a matching user id.
 */
#include "accounts/providers/StoredCredentials.h"

#include "accounts/login/LoginLogType.h"
#include "framework/core/persistence/IPersistenceDataService.h"
#include "platform/crypto/Crypto.h"
#include "platform/storage/KeyStore.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Strings.h"

namespace CV::Framework::Login::Login2::Providers {

std::optional<Domain::WebInfo> SignInDataProvider::TryLoad() { return _dataService->TryLoad<Domain::WebInfo>(); }

void SignInDataProvider::ClearData() { _dataService->Clear<Domain::WebInfo>(); }

namespace GuestCredentials {
namespace {

/// A record that was stored in plain form is taken as it is.
std::string Unprotect(const std::string& stored) {
  // Either step may come back empty, and then the stored text itself goes on to the JSON parser.
  const auto sealed = Crypto::FromBase64(stored);
  const auto plain = sealed ? KeyStore::Unprotect(*sealed) : std::nullopt;
  return plain ? std::string(ToText(*plain)) : stored;
}

}  // namespace

bool Exist() { return Preferences::HasKey(GuestAccountCredentialsKey); }

std::optional<CV::Framework::Login::Domain::WebInfo> Load() {
  const std::string stored = Preferences::GetString(GuestAccountCredentialsKey);
  // Exist looks only for the key, so it can be true while a blank value gives nothing here.
  if (IsBlank(stored)) return std::nullopt;
  return FromJson<std::optional<CV::Framework::Login::Domain::WebInfo>>(Json::Parse(Unprotect(stored)));
}

std::optional<CV::Framework::Login::Domain::WebInfo> LoadIfOf(std::int64_t userId) try {
  const auto record = Load();
  return record && record->UserId == userId ? record : std::nullopt;
} catch (const std::exception& error) {
  CVLog::LogError(LoginLogType::General, error.what());
  return std::nullopt;
}

void Save(const CV::Framework::Login::Domain::WebInfo& record) try {
  // Sealing comes before the write, so if it throws, the earlier record stays in place.
  const Bytes sealed = KeyStore::Protect(AsBytes(ToJson(record).Dump()));
  Preferences::SetString(GuestAccountCredentialsKey, Crypto::ToBase64(sealed));
} catch (const std::exception& error) {
  CVLog::LogException(error, GuestAccountCredentialsKey);
}

void Delete() { Preferences::DeleteKey(GuestAccountCredentialsKey); }

void DeleteIfOf(std::int64_t userId) {
  // An unreadable record counts as no match and is therefore kept.
  if (LoadIfOf(userId)) Delete();
}

}  // namespace GuestCredentials
}  // namespace CV::Framework::Login::Login2::Providers

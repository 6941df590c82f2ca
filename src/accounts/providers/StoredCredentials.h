#pragma once

// The two places in which the device remembers a player. Both are encrypted.

#include <cstdint>
#include <optional>
#include <string_view>

#include "accounts/login/WebInfo.h"
#include "framework/core/Namespaces.h"
#include "platform/container/Inject.h"
#include "platform/core/Object.h"

namespace CV::Framework::Core::PersistenceData {
class IPersistenceDataService;
}

namespace CV::Framework::Login::Login2::Providers {

/// The record of whoever is signed in. Signing out deletes it.
class ISignInDataProvider {
 public:
  virtual ~ISignInDataProvider() = default;
  virtual std::optional<Domain::WebInfo> TryLoad() = 0;
  virtual void ClearData() = 0;
};

class SignInDataProvider final : public Object, public ISignInDataProvider {
 public:
  DESCRIBE_BASES(SignInDataProvider, ISignInDataProvider)
  std::optional<Domain::WebInfo> TryLoad() override;
  void ClearData() override;

 private:
  Inject<CV::Framework::Core::PersistenceData::IPersistenceDataService> _dataService;
};

/// The record of this device's guest. It outlasts a sign-out, since a guest has no other way back in.
namespace GuestCredentials {

inline constexpr std::string_view GuestAccountCredentialsKey = "GuestAccountCredentials";

bool Exist();
/// Throws if what is stored cannot be read.
std::optional<Domain::WebInfo> Load();
/// Nothing if it is somebody else's or, after an error line, unreadable.
std::optional<Domain::WebInfo> LoadIfOf(std::int64_t userId);
/// A failure is logged.
void Save(const Domain::WebInfo& record);
void Delete();
void DeleteIfOf(std::int64_t userId);

}  // namespace GuestCredentials
}  // namespace CV::Framework::Login::Login2::Providers

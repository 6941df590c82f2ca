#pragma once

#include "accounts/providers/LoginProvider.h"

namespace CV::Framework::SharedSignals::UserSignals {
struct UserRenamedSignal;
}  // namespace CV::Framework::SharedSignals::UserSignals

namespace CV::Framework::Login::Login2::Providers {

struct GuestRegInfo {
  std::string Name;
};

namespace Guest {

/// Signs in as this device's guest, and has one made if there is none yet.
class GuestLoginProvider final : public LoginProvider, public ISignUpProvider<GuestRegInfo> {
 public:
  DESCRIBE_BASES(GuestLoginProvider, LoginProvider)
  GuestLoginProvider() : LoginProvider(Login2::Providers::LoginMethod::Guest) {}

  void SignUp(GuestRegInfo regInfo) override;

 private:
  void OnInitialize() override;
  void OnGuestCreated(const Rest::Response::CreateGuestUserResponse& response);
  void OnUserRenamed(const UserRenamedSignal& signal);
};

}  // namespace Guest
}  // namespace CV::Framework::Login::Login2::Providers

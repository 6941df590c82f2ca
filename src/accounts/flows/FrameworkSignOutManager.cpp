/*
 * Wipes the sign-in data in turn: the stored guest, if it belongs to the current user, then the
 * provider's data, the login model's web info and the authorisation data.
 */
#include "accounts/flows/FrameworkSignOutManager.h"

#include "accounts/flows/removal/AccountRemovalManager.h"
#include "accounts/login/LoginModel.h"
#include "accounts/providers/StoredCredentials.h"
#include "net/rest/WebAuthInfo.h"

namespace CV::Framework::Users::AccountRemoval {

namespace {

constexpr auto RemovalLog = AccountRemovalLogType::AccountRemovalFlow;

}  // namespace

void FrameworkSignOutManager::ClearCachedCredentials() {
  if (Login::Login2::Providers::GuestCredentials::Exist()) {
    try {
      const auto guest = Login::Login2::Providers::GuestCredentials::Load();
      // The comparison needs the current user's id, so it comes before SetAuthData overwrites it;
      // another account's guest stays stored.
      if (guest && guest->UserId == _webAuthInfo->UserId) Login::Login2::Providers::GuestCredentials::Delete();
    } catch (const std::exception& error) {
      CVLog::LogError(RemovalLog, fmt::format("The stored guest could not be read: {0}", error.what()));
    }
  }
  _signInDataProvider->ClearData();
  _loginModel->WebInfo = Login::Domain::WebInfo{};
  _webAuthInfo->SetAuthData(0, std::string(), std::string());
}

}  // namespace CV::Framework::Users::AccountRemoval

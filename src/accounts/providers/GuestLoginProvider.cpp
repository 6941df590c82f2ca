#include "accounts/providers/GuestLoginProvider.h"

#include "accounts/login/LoginLogType.h"
#include "accounts/providers/StoredCredentials.h"
#include "framework/core/shared/UserSignals.h"
#include "net/connection/ConnectionSignals.h"
#include "net/rest/ApiErrors.h"
#include "net/rest/EncryptedPasswordUpdatedSignal.h"
#include "platform/reflection/LogText.h"
#include "platform/text/Strings.h"

using CV::Framework::Login::Rest::Domain::LoginCVData;
using CV::Framework::Login::Rest::Requests::CreateGuestRequest;
using CV::Framework::Login::Rest::Requests::LoginCVUserRequest;
using CV::Framework::Login::Rest::Response::CreateGuestUserResponse;
using CV::Framework::Users::SigningUpWithEmail::EncryptedPasswordUpdatedSignal;

namespace CV::Framework::Login::Login2::Providers::Guest {
namespace {

using HttpClient::Rest::ErrorType;

/// Throws if the stored record cannot be read.
std::optional<Domain::WebInfo> UsableGuest() {
  const bool exists = GuestCredentials::Exist();
  CVLog::Log(LoginLogType::LoginGuest, "Has player prefs cached guest credentials {0}", exists ? "True" : "False");
  if (!exists) return std::nullopt;

  auto guest = GuestCredentials::Load();
  if (guest && guest->UserId >= 1 && !IsBlank(guest->Username) && !IsBlank(guest->AccessToken) &&
      !IsBlank(guest->Password)) {
    return guest;
  }
  CVLog::LogError(LoginLogType::LoginGuest, "Error using player pref guest credentials, webInfo: {0}",
                  ToLogText(guest));
  return std::nullopt;
}

bool IsTransportError(const std::optional<HttpClient::Rest::ErrorInfo>& error) {
  return error && error->Type != ErrorType::Api && error->Type != ErrorType::Data;
}

}  // namespace

void GuestLoginProvider::OnInitialize() {
  SignalSubscriber->Subscribe(this, &GuestLoginProvider::OnGuestCreated);
  SignalSubscriber->Subscribe(this, &GuestLoginProvider::OnUserRenamed);
  // With an e-mail address and a password, the guest is one no more.
  SignalSubscriber->Subscribe(
      this, [](const EncryptedPasswordUpdatedSignal& signal) { GuestCredentials::DeleteIfOf(signal.UserId); });
}

void GuestLoginProvider::SignUp(GuestRegInfo regInfo) {
  BeginAttempt();
  std::optional<Domain::WebInfo> guest;
  try {
    guest = UsableGuest();
  } catch (const std::exception& error) {
    CVLog::LogException(error);
    return ReportFailure(error.what());
  }
  if (!guest) return SignalSender->Send(CreateGuestRequest{.Name = std::move(regInfo.Name)});

  CVLog::Log(LoginLogType::LoginGuest, "Player prefs guest credentials found for user: {0}", guest->Username);
  RequestLogin(LoginCVUserRequest{.Login = guest->Username, .Password = guest->Password});
}

void GuestLoginProvider::OnGuestCreated(const CreateGuestUserResponse& response) {
  if (!IsLatestAttempt()) return;
  const LoginCVData data{.Result = response.Success,
                         .AccessToken = response.AccessToken,
                         .EncryptedPassword = response.EncryptedPassword,
                         .UserName = response.UserName,
                         .UserId = response.UserId,
                         .ErrorMsg = Helpers::GetMessageWithCode(response.ErrorInfo)};
  if (response.Success) {
    CVLog::Log(LoginLogType::LoginGuest, "SignIn Done");
    GuestCredentials::Save(data.ToWebInfo());
  } else {
    CVLog::LogError(LoginLogType::LoginGuest, "SignIn Error: {0}",
                    response.ErrorInfo ? response.ErrorInfo->ToString() : "");
  }

  Report(data, true);
  if (!response.Success && IsTransportError(response.ErrorInfo))
    SignalSender->SendEmpty<PlatformNetClient::ConnectionFailedSignal>();
}

void GuestLoginProvider::OnUserRenamed(const UserRenamedSignal& signal) {
  if (auto guest = GuestCredentials::LoadIfOf(signal.UserId)) {
    guest->Username = signal.NewUserName;
    GuestCredentials::Save(*guest);
  }
}

}  // namespace CV::Framework::Login::Login2::Providers::Guest
